// The football event's board in a ride: how many balls in a row the rider has taken towards the level's target. A
// missed ball starts the row again; a full row pays the level's coins a second later and moves on to the next level,
// which the device keeps. After the last level the event is over on this device.
#pragma once

#include <string>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

class Json;

class FootballEvent_Scoreboard : public Component, public Singleton<FootballEvent_Scoreboard> {
public:
    struct DifficultyLevel {
        std::string levelName;  ///< A key of the texts under "football.levels".
        int ballsToCollect;
        int coinReward;
        static DifficultyLevel Read(const Json& json);
    };
    /// content/football.json
    static const std::vector<DifficultyLevel>& Levels();

    /// Stored raw, and flushed at once.
    static constexpr const char* LevelKey = "Football_CurrentLevel";
    static constexpr const char* CompletedKey = "Football_Completed";
    static constexpr float kSecondsToCompletion = 1;
    static constexpr float sliderLerpSpeed = 8;

    struct Parts {
        Slider& Bar;
        Label& BallCount;
        Label& Reward;
        Label& LevelName;
        Animator& Board;  ///< Triggers "Ball", "Dance" and "Miss".
    };
    FootballEvent_Scoreboard(const Parts& parts, std::vector<DifficultyLevel> levels = Levels());

    /// A ball taken. The one that fills the row sets off the completion; until then further balls count for nothing.
    void AddScore();
    /// A ball passed by.
    void MissBall();
    /// Aims the bar and writes the texts.
    void ShowSlider();

    int CurrentLevelIndex() const { return currentLevelIndex_; }
    int CurrentValue() const { return currentValue_; }
    int MaxValue() const { return maxValue_; }
    bool IsCompleting() const { return completing_; }

private:
    void Start() override;
    void Update() override;
    void ApplyLevel();
    void CompleteLevel();
    const DifficultyLevel* Current() const;

    Parts parts_;
    std::vector<DifficultyLevel> levels_;
    int currentLevelIndex_ = 0;
    int currentValue_ = 0;
    int maxValue_ = 10;
    float targetSliderValue_ = 0;
    bool completing_ = false;
};

/// The board, over the top left of the driving display. It takes itself away when the event is off or over.
FootballEvent_Scoreboard& BuildFootballScoreboard(Node& root);

}  // namespace game
