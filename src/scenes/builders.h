// What the files of this folder offer to scenes.cpp and loader_scene.cpp.
#pragma once

#include "foundation/vocabulary.h"

namespace game {

// Scenes. Each builds its tree under an empty root, and connects its events to the lasting objects.

void BuildSplashScene(Node& root);
void BuildLoaderScene(Node& root);
void BuildMenuScene(Node& root);
/// The store, and the scene of each of its tabs.
void RegisterStoreScenes();
void BuildSelectVersionScene(Node& root);
void BuildDeliveryMenuScene(Node& root);
void BuildPoliceMenuScene(Node& root);
void BuildMapScene(Node& root);
void BuildParkingScene(Node& root);
void BuildTopDownScene(Node& root);

// What lasts for the whole run. Each adds one subject's objects, and connects them to those added before.

void AddFoundation(Node& lasting);
void AddQuests(Node& lasting);
void AddFeatures(Node& lasting);
void AddRadio(Node& lasting);
void AddLeague(Node& lasting);
void AddCoins(Node& lasting);
void AddBodyRepair(Node& lasting);
/// Asks whether the football event is on.
void AddFootball(Node& lasting);
void AddPromotion(Node& lasting);
/// Tells the player's account of every watched video.
void AddProfile(Node& lasting);

}  // namespace game
