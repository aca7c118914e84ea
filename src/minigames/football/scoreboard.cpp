/*
 * Counts the balls taken in a row and turns a full row into coins and the next level. AddScore and
 * MissBall change the count, and ShowSlider turns it into texts and a target for the bar, which
 * Update approaches frame by frame. A full row raises completing_, which makes AddScore and
 * MissBall do nothing until the delayed CompleteLevel has stored the progress, paid and moved on.
 * ApplyLevel has to run before ShowSlider, which divides by maxValue_.
 */
#include "minigames/football/scoreboard.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/io/preferences.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "foundation/content/content.h"
#include "foundation/data/main_manager.h"
#include "foundation/text/texts.h"
#include "match/core_manager.h"

namespace game {
namespace {

struct FootballTuning {
    std::vector<FootballEvent_Scoreboard::DifficultyLevel> Levels;
    static FootballTuning Read(const Json& json) { return {.Levels = json["Levels"].NonEmpty()}; }
};

void Store(const char* key, int value) {
    engine::Prefs().SetInt(key, value);
    engine::Prefs().Flush();
}

}  // namespace

FootballEvent_Scoreboard::DifficultyLevel FootballEvent_Scoreboard::DifficultyLevel::Read(const Json& json) {
    return {
        .levelName = json["Name"], .ballsToCollect = json["Balls"].AtLeast(0), .coinReward = json["Coins"].AtLeast(0)};
}

const std::vector<FootballEvent_Scoreboard::DifficultyLevel>& FootballEvent_Scoreboard::Levels() {
    return Content<FootballTuning, "football.json">().Levels;
}

FootballEvent_Scoreboard::FootballEvent_Scoreboard(const Parts& parts, std::vector<DifficultyLevel> levels)
    : parts_(parts), levels_(std::move(levels)) {}

void FootballEvent_Scoreboard::Start() {
    if (!MainManager::Instance().IsFootball || engine::Prefs().GetInt(CompletedKey) == 1) {
        GetNode().Destroy();
        return;
    }
    currentLevelIndex_ = engine::Prefs().GetInt(LevelKey);
    currentValue_ = 0;
    ApplyLevel();
    ShowSlider();
    // Sets the bar straight to its target, so the opening shows no glide from whatever value the
    // bar held before.
    parts_.Bar.SetValue(targetSliderValue_);
}

void FootballEvent_Scoreboard::Update() {
    // Out of play the pages of the match stand over the road, and the board gives way to them.
    const CoreManager* match = CoreManager::Find();
    parts_.Board.GetNode().SetActive(!match || match->CurrentGameState() == GameState::Play);
    const float value = parts_.Bar.Value();
    // Covers a share of the remaining way: in a frame of 0.02 s that is 0.16 of it. From 0.125 s
    // upwards the clamp gives 1, so a slow frame lands on the target and does not pass it.
    parts_.Bar.SetValue(value + (targetSliderValue_ - value) * std::clamp(Time().Delta() * sliderLerpSpeed, 0.f, 1.f));
}

const FootballEvent_Scoreboard::DifficultyLevel* FootballEvent_Scoreboard::Current() const {
    return levels_.empty() ? nullptr : &levels_[currentLevelIndex_];
}

void FootballEvent_Scoreboard::ApplyLevel() {
    if (levels_.empty()) {
        maxValue_ = 10;
        return;
    }
    // The stored index can lie past the end of a shorter list: 7 with five levels becomes 4.
    currentLevelIndex_ = std::clamp(currentLevelIndex_, 0, static_cast<int>(levels_.size()) - 1);
    // A level may ask for 0 balls, and ShowSlider divides by this.
    maxValue_ = std::max(1, Current()->ballsToCollect);
}

void FootballEvent_Scoreboard::ShowSlider() {
    targetSliderValue_ = static_cast<float>(currentValue_) / static_cast<float>(maxValue_);
    parts_.BallCount.SetText(Text("football.count", currentValue_, maxValue_));
    const DifficultyLevel* level = Current();
    parts_.Reward.SetText(std::to_string(level ? level->coinReward : 0));
    parts_.LevelName.SetText(
        level ? Text("football.level", currentLevelIndex_ + 1, Text("football.levels." + level->levelName)) : "");
}

void FootballEvent_Scoreboard::AddScore() {
    // The row is full and its completion is on its way: a ball in that second must not pay the level again.
    if (completing_) return;
    ++currentValue_;
    ShowSlider();
    parts_.Board.SetTrigger("Ball");
    engine::PlaySound("effects/ball");
    if (currentValue_ < maxValue_) return;

    currentValue_ = maxValue_;
    completing_ = true;
    ShowSlider();
    parts_.Board.SetTrigger("Dance");
    engine::PlaySound("effects/whistle");
    After(kSecondsToCompletion, [this] { CompleteLevel(); });
}

void FootballEvent_Scoreboard::MissBall() {
    // With an empty row there is nothing to lose, so further misses bring neither sound nor
    // trigger.
    if (currentValue_ == 0 || completing_) return;
    currentValue_ = 0;
    ShowSlider();
    parts_.Board.SetTrigger("Miss");
    engine::PlaySound("effects/wrong");
}

void FootballEvent_Scoreboard::CompleteLevel() {
    completing_ = false;
    const bool hasNext = currentLevelIndex_ + 1 < static_cast<int>(levels_.size());
    // The next level is stored in the step that pays, so that the reward can be had only once.
    if (hasNext) {
        Store(LevelKey, ++currentLevelIndex_);
    } else {
        Store(CompletedKey, 1);
    }
    // The index has already moved on when there is a next level, hence the step back: from index 0
    // of three, 1 is stored and levels_[0] pays; at index 2 nothing moves and levels_[2] pays.
    if (const DifficultyLevel* paid = levels_.empty() ? nullptr : &levels_[currentLevelIndex_ - (hasNext ? 1 : 0)];
        paid && paid->coinReward > 0) {
        CoreManager::Instance().AddCoin(paid->coinReward);
    }
    if (!hasNext) return GetNode().SetActive(false);
    currentValue_ = 0;
    ApplyLevel();
    ShowSlider();
}

}  // namespace game
