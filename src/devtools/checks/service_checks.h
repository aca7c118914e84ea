// Small components with which a developer tries a service by hand. The game holds none of them.
#pragma once

#include <string>
#include <vector>

#include "foundation/voices/audio_manager.h"

namespace game {

/// Asks the video service at the press of a button, and notes each answer with its time.
class SceneController : public Component, public Singleton<SceneController> {
public:
    SceneController(Label& resultText, Label& availableText) : result_(resultText), available_(availableText) {}

    void CheckButton_Click();
    void ShowButton_Click();

private:
    Label& result_;
    Label& available_;
};

/// Watches whether a video is to be had, and keeps a stored log of the times the game got the focus back.
class AdTest : public Component {
public:
    AdTest(Label& log, Label& availability, Label& focusLog);

    void ShowAd();
    void Clear();

private:
    void Update() override;

    Label& log_;
    Label& availability_;
    Label& focusLog_;
};

/// Q, W, E and R queue the first four lines; T plays the fifth as an urgent one.
class audioTest : public Component {
public:
    explicit audioTest(std::array<AudioManager::AudioPart, 5> parts) : parts_(std::move(parts)) {}

private:
    void Update() override;

    std::array<AudioManager::AudioPart, 5> parts_;
};

/// Space shows the device's time beside the time service's.
class TimeTest : public Component {
public:
    TimeTest(Label& serverTime, Label& localTime) : serverTime_(serverTime), localTime_(localTime) {}

private:
    void Update() override;

    Label& serverTime_;
    Label& localTime_;
};

}  // namespace game
