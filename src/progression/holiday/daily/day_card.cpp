/*
 * Builds one day's card and repaints it as its day comes, passes or has its gift taken. The
 * constructor lays out the nodes and keeps pointers to those whose look changes. `Active` turns
 * the distance from today into colours and a label, and `SetUsed` marks the gift as taken. Both go
 * through `Paint`, which also decides whether a tap counts, so a new card ignores taps until it is
 * painted.
 */
#include "progression/holiday/daily/day_card.h"

#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "progression/holiday/daily/bills_controller.h"
#include "progression/holiday/daily/daily_reward.h"

namespace game {
namespace {

constexpr Color kCurrentColor = Rgb(0xD6336C);
constexpr Color kNextColor = Rgb(0x1F7A8C);
constexpr Color kPastColor = Rgb(0x34506E);
constexpr Color kUsedColor = Rgb(0x2F9150);
constexpr float kTakenOpacity = 0.45f;

/// A day whose name is this has no label.
constexpr std::string_view kNoName = "-n";

/// The seven things of the new year's table, one to a day.
constexpr std::array kHaftSin{"sabzeh", "sib", "samanu", "sir", "serkeh", "senjed", "somagh"};

std::string TitleOf(const DailyReward& gift) {
    // Coins show their amount after the name; for other gifts `Value` stays out of the title.
    if (gift.Type != DailyRewardCat::Coin) return gift.FarsiName;
    return gift.FarsiName + " " + MathHelper::GetStringWithComma(gift.Value);
}

}  // namespace

std::string GetCurrentDayFarsiName(int n) {
    if (n == -1) return Text("holiday.daily.yesterday");
    if (n == -2) return Text("holiday.daily.day_before_yesterday");
    if (n < 0) return Text("holiday.daily.days_ago", -n);
    // The last entry is a pattern for the days beyond the named ones, so the list needs at least
    // one entry. With four entries, 0 to 2 take their own names, while 3 and 5 both use the
    // fourth, filled with 3 or 5.
    const std::vector<std::string> names = TextList("holiday.daily.next_days");
    return n < std::ssize(names) - 1 ? names[n] : FillPlaceholders(names.back(), {std::to_string(n)});
}

DailyRewardDayGiftUI::DailyRewardDayGiftUI(const DailyReward& gift, int dayNumber) {
    Node& card = GetNode();
    theme::MakeTappable(card).OnClick.Subscribe(*this, &DailyRewardDayGiftUI::Click);
    backImg_ = &AddImage(card, "Back", Fill(), {.Radius = 24, .Edge = 4});
    AddPicture(card, "Arch", Fill(), "holiday/card_arch");
    lightObj_ = &theme::AddRays(card, At({0, 0}, {210, 210}));

    Node& shown = AddRect(card, "Gift", At({0, -4}, {186, 136}));
    gift_ = &shown.Get<Rect>();
    if (gift.Type == DailyRewardCat::Coin) {
        shown.Add<BillsController>().SetBillSprites(gift.Value);
    } else {
        AddPicture(shown, "Avatar", Fill(), gift.MySprite);
    }

    dayStateText_ = &theme::AddText(card, "Day", TopBand(38, 24, 10), {}, theme::Sized(theme::kBody, 24));
    titleBackImg_ = &AddImage(card, "TitleBack", BottomBand(50, 12, 12), {.Radius = 14});
    titleText_ = &theme::AddText(titleBackImg_->GetNode(), "Title", Fill(6, 0, 6, 0), TitleOf(gift),
                                 theme::Sized(theme::kBody, 25));

    Node& seal = AddImage(card, "Seal", At(anchor::kTop, {0, 8}, {64, 64}),
                          {.Tint = theme::kCream, .Radius = 32, .Edge = 3, .EdgeColor = theme::kYellow})
                     .GetNode();
    // Past the seventh day the pictures start again: `dayNumber` 9 gives 9 % 7 = 2, the samanu.
    AddPicture(seal, "Sin", Fill(8), std::string("holiday/") + kHaftSin[dayNumber % kHaftSin.size()]);

    tickObj_ = &AddImage(card, "Tick", At({0, -4}, {84, 84}),
                         {.Tint = theme::kGreen, .Radius = 42, .Edge = 5, .EdgeColor = theme::kCream})
                    .GetNode();
    theme::AddIcon(*tickObj_, "Check", Fill(18), "check");
    engine::AddEntrance(*tickObj_, {.Pops = tickObj_});
}

void DailyRewardDayGiftUI::Active(int playerDayNumber, bool thisDay) {
    const bool past = playerDayNumber < 0, today = playerDayNumber == 0;
    const Color todays = thisDay ? kUsedColor : kCurrentColor;
    // `thisDay` matters for today's card alone. With 0 and false the card is lit and waiting; with
    // 0 and true it is lit, ticked and in `kUsedColor`; with -1 it is ticked and unlit either way.
    Paint(past ? kPastColor : today ? todays : kNextColor, today, past || (today && thisDay));

    const std::string name = GetCurrentDayFarsiName(playerDayNumber);
    dayStateText_->GetNode().SetActive(name != kNoName);
    dayStateText_->SetText(name);
}

// Keeps the title lit but takes the past colour, and leaves the day's label as it was.
void DailyRewardDayGiftUI::SetUsed() { Paint(kPastColor, true, true); }

void DailyRewardDayGiftUI::Paint(Color back, bool titleLit, bool taken) {
    // Holds for today's gift while it is not taken. Painting the card as taken ends it, and a
    // further tap then raises nothing.
    waiting_ = titleLit && !taken;
    backImg_->Style.Tint = back;
    backImg_->Style.BottomTint = engine::Lerp(back, theme::kDeep, 0.35f);
    backImg_->Style.EdgeColor = titleLit ? theme::kYellow : engine::Lerp(back, theme::kCream, 0.3f);
    titleBackImg_->Style.Tint = titleLit ? theme::kYellow : theme::kNavy;
    titleText_->Style.Ink = titleLit ? theme::kNavy : theme::kCream;
    gift_->Opacity = taken ? kTakenOpacity : 1;
    tickObj_->SetActive(taken);
    lightObj_->SetActive(waiting_);
}

void DailyRewardDayGiftUI::Click() {
    if (waiting_) OnCollect.Raise();
}

}  // namespace game
