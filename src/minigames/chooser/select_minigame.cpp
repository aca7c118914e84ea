/*
 * Opens and closes the window of minigames, refreshes the records that it shows and starts the
 * game that is picked. A game's number is its position in the two tables below and among the
 * labels: Active finds the record by it, and SelctMinigame the scene.
 */
#include "minigames/chooser/select_minigame.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/back_key.h"
#include "progression/minigames_data.h"

namespace game {
namespace {

constexpr std::array kRecords{MinigameType::NoneBrake, MinigameType::ParkDobl, MinigameType::LayiBazi};
constexpr std::array kScenes{Scenes::Map, Scenes::Minigame_Park, Scenes::Minigame_LayiBazi};

void SetUpNoBrakeDrive() {
    MainManager& main = MainManager::Instance();
    // Without a selected car of the player's own, the match keeps the car it already had.
    if (const CarItem* owned = PlayerInformation::Instance().FindSelectedCar()) main.CurrentMacth.Car = *owned;
    main.IsPoliceGame = main.IsNissanGame = main.IsVIPGame = false;
    main.MiniGameNoneBrake = true;
}

}  // namespace

void UI_Window_SelectMinigame::Active() {
    for (std::size_t i = 0; i < kRecords.size(); ++i) {
        const int best = engine::RoundToInt(MinigamesData::GetData(kRecords[i]).HighScore());
        highScores_[i]->SetText(Text("minigames.chooser.record", MathHelper::GetStringWithComma(best)));
    }
    page_.SetBool("Show", true);
}

void UI_Window_SelectMinigame::Close() { page_.SetBool("Show", false); }

void UI_Window_SelectMinigame::SelctMinigame(int number) {
    // Game 0 is played on the Map scene, so its mode is set before that scene is asked for.
    if (number == 0) SetUpNoBrakeDrive();
    // A number outside 0 to 2 loads nothing, but the window still closes.
    if (number >= 0 && number < std::ssize(kScenes)) SceneLoader::Instance().Load(kScenes[number]);
    Close();
}

void UI_Window_SelectMinigame::Update() {
    if (page_.GetBool("Show") && TakeBackForPage()) Close();
}

}  // namespace game
