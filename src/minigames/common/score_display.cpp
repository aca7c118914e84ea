/*
 * Builds and runs the board shown in play and the result page that follows it. During play the
 * owner calls Refresh, which keeps the latest score and its worth in coins. ShowResult writes
 * those into the page and hides the board, Pay hands the coins over, and Restart returns to the
 * board and allows another payment. Leaving and playing again are only reported, through OnMenu
 * and OnAgain, for the owner to act on.
 */
#include "minigames/common/score_display.h"

#include "engine/audio/audio.h"
#include "foundation/data/main_manager.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/back_key.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/celebration.h"
#include "progression/minigames_data.h"

namespace game {
namespace {

constexpr float kCrashSeconds = 1;

}  // namespace

ScoreDisplay::ScoreDisplay(MinigameType type, const std::string& icon)
    : type_(type), board_(AddRect(GetNode(), "Board")) {
    using theme::Role;
    Node& plate = theme::AddPlate(board_, "Figure", Inside(anchor::kTop, {0, 20}, {200, 76}));
    figure_ = &theme::AddIconText(plate, "Value", Fill(), {}, icon, theme::Sized(theme::kNumber, 44));
    theme::AddRoundButton(board_, "Leave", Inside(anchor::kTopRight, {20, 20}, theme::kRoundSize), "home", Role::Quiet)
        .OnClick.Subscribe(*this, [this] { OnMenu.Raise(); });

    const theme::Page page = theme::AddPage(GetNode(), "Result", Text("minigames.result.title"),
                                            {.Size = {680, 470}, .Icon = "flag-checkered"});
    const auto row = [&page](int index, const char* name, const std::string& rowIcon) {
        // Rows are 72 high and start at 14, 98 and 182, which leaves 12 between them.
        return &theme::AddStatRow(page.Body, name, TopBand(72, 14 + 84.0f * static_cast<float>(index)),
                                  Text(std::string("minigames.result.") + name), rowIcon);
    };
    scoreText_ = row(0, "Score", "star");
    highScoreText_ = row(1, "HighScore", "trophy");
    coinText_ = row(2, "Coins", theme::kCoinPicture);
    highScoreMark_ = &AddRect(page.Panel, "NewHighScore", At(anchor::kTopLeft, {50, -16}, {220, 56}));
    highScoreMark_->SetLocalEuler({0, 0, 14});
    theme::AddBadge(*highScoreMark_, "Badge", Fill(), Text("minigames.result.record"), Role::Success);
    engine::AddPulse(*highScoreMark_);

    const auto place = [](int index) { return theme::InRow(index, 2, {290, 84}, 24, {0, 48}, anchor::kBottom); };
    theme::AddButton(page.Body, "Again", place(0), Text("minigames.result.again"), "reload")
        .WithKey(engine::Key::Enter)
        .OnClick.Subscribe(*this, [this] { OnAgain.Raise(); });
    theme::AddButton(page.Body, "Menu", place(1), Text("minigames.result.menu"), "home", Role::Second)
        .OnClick.Subscribe(*this, [this] { OnMenu.Raise(); });
    AddConfetti(page.Root);
    result_ = &page.Motion;
}

void ScoreDisplay::Refresh(int figure, int score, float coinsPerPoint) {
    figure_->SetText(std::to_string(figure));
    score_ = score;
    // Worked out afresh from the whole score and rounded once, so fractions do not get lost from
    // one call to the next: 45 points at 0.25 make 11.25, and so 11 coins.
    coins_ = engine::RoundToInt(double{coinsPerPoint} * score);
}

void ScoreDisplay::ShowResult() {
    const MinigamesData::MinigameData record = MinigamesData::GetData(type_);
    // The score is offered before HighScore is read below, so that a new record already shows in
    // its row.
    const bool isRecord = record.SaveNewHighScore(static_cast<float>(score_));
    highScoreMark_->SetActive(isRecord);
    scoreText_->SetText(MathHelper::GetStringWithComma(score_));
    coinText_->SetText(MathHelper::GetStringWithComma(coins_));
    highScoreText_->SetText(MathHelper::GetStringWithComma(engine::RoundToInt(record.HighScore())));
    board_.SetActive(false);
    // Only the page waits; the score is saved and the texts are set at once. isRecord is copied,
    // since the method has returned by then.
    After(kCrashSeconds, [this, isRecord] {
        result_->SetBool("Show", true);
        engine::PlaySound(isRecord ? "effects/reward" : "effects/game_over");
        // The constructor put confetti under the page, so there is a first one to find.
        if (isRecord) GetNode().FindAll<Confetti>().front()->Burst();
    });
}

void ScoreDisplay::Pay() {
    // exchange returns the old flag and leaves it true: the first call adds the coins, a second
    // finds true and adds nothing.
    if (!std::exchange(paid_, true)) MainManager::Instance().AddCoin(coins_);
}

void ScoreDisplay::Restart() {
    paid_ = false;
    result_->SetBool("Show", false);
    board_.SetActive(true);
}

void ScoreDisplay::Update() {
    if (TakeBackForPage()) OnMenu.Raise();
}

}  // namespace game
