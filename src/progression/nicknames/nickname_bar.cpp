/*
 * Shows the stored level, title and points. `Refresh` sets the bar's range from the current and
 * the next nickname and then calls `ShowPoints`, which can also be called alone to move the bar
 * within that range.
 */
#include "progression/nicknames/nickname_bar.h"

#include "foundation/data/user.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "progression/nicknames/nickname_settings.h"

namespace game {

NicknameBar::NicknameBar(Label& level, Label& title, Slider& bar, Label& points)
    : level_(level), title_(title), bar_(bar), points_(points) {}

void NicknameBar::Refresh() {
    const NickNameSettings& ladder = NickNameSettings::Instance();
    // Held to the ladder and counted from 1: with 10 rungs, a stored 3 shows 4 and a stored 12
    // shows 10.
    level_.SetText(std::to_string(std::min<std::ptrdiff_t>(User::Level(), std::ssize(ladder.nicknames) - 1) + 1));
    title_.SetText("- " + ladder.CurrentNickname().title + " -");
    // On the top rung itself the bar stays, leading to `lastNickname`; it goes when the stored
    // level lies beyond the ladder.
    bar_.GetNode().SetActive(!ladder.IsLastLevel());
    bar_.Min = static_cast<float>(ladder.CurrentNickname().points);
    bar_.Max = static_cast<float>(ladder.NextNickname().points);
    // Comes after the range is set, because the points to go are worked out from `Max`.
    ShowPoints(static_cast<float>(User::Xp()));
}

void NicknameBar::ShowPoints(float xp) {
    bar_.SetValue(xp);
    // Rounded up so that a fraction still counts: from 180.4 to 250 shows 70. Without a next rung
    // the total is shown instead.
    points_.SetText(NickNameSettings::Instance().HasNextRung()
                        ? Text("quests.pointsToGo", engine::RoundToInt(std::ceil(bar_.Max - bar_.Value())))
                        : Text("quests.points", engine::RoundToInt(xp)));
}

// A hidden bar does not count as full, whatever its value.
bool NicknameBar::IsFull() const { return bar_.GetNode().IsActive() && bar_.Value() >= bar_.Max; }

NicknameBar& AddNicknameBar(Node& parent, const Place& place) {
    using namespace theme;
    Node& block = AddRect(parent, "Nickname", place);
    Node& medal = AddPicture(block, "Medal", Inside(anchor::kRight, {0, 0}, {88, 88}), "progression/medal").GetNode();
    Label& level = AddText(medal, "Level", At({0, 7}, {50, 48}), {}, Inked(Sized(kBody, 30), kNavy));
    Label& title = AddText(block, "Title", Fill(230, 0, 96, 36), {}, Right(Sized(kNumber, 32)));
    Label& points = AddText(block, "Points", Inside(anchor::kTopLeft, {4, 12}, {226, 34}), {}, Left(kCaption));
    Node& track = AddRect(block, "Track", Fill(4, 52, 98, 10));
    return block.Add<NicknameBar>(level, title, AddBar(track, "Xp", Fill(), kYellow), points);
}

}  // namespace game
