/*
 * Checks the daily holiday gift, from the time service's answer through the calendar to the gift
 * page and what it pays. A test writes a past streak into the store, starts the menu with Open,
 * and drives it with scripts of waits, taps and expectations. HaveStreak therefore comes before
 * the Open that is to see it. Without a usable answer that falls on a holiday, the page must stay
 * shut.
 */
#include "driver/game_test.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphics.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "match/core_manager.h"
#include "match/sound/radio_player.h"
#include "progression/holiday/calendar_system.h"
#include "progression/holiday/daily/bills_controller.h"
#include "progression/holiday/daily/daily_reward.h"
#include "progression/holiday/daily/daily_reward_system.h"
#include "progression/holiday/daily/day_strip.h"

namespace game {
namespace {

using State = DailyRewardSystem::State;

/// The menu at 09:00 on 21 March 2027.
class DailyGiftTest : public test::GameTest {
protected:
    // The day of the year: 31 + 28 + 21.
    static constexpr int kToday = 80;

    void Open(const std::string& services = "serve time") {
        Store.Values["UserName"] = std::string("Ali");
        Start("Menu", 1, services);
    }

    /// A streak of so many gifts, the last of them taken on `lastDay`.
    void HaveStreak(int gifts, int lastDay) {
        Store.Values["HLXK-DailyLastCorrectRewardDay"] = lastDay;
        Store.Values["HLXK-DailyFirstCorrectRewardDay"] = lastDay - gifts + 1;
        Store.Values["HLXK-DailyCorrentDay"] = gifts;
    }

    static DailyRewardSystem& Page() { return DailyRewardSystem::Instance(); }
};

TEST_F(DailyGiftTest, TheCalendarKnowsTheHolidays) {
    using enum CalendarSystem::EidDay;
    // 16 March 2027 lies among ordinary holidays and must still get its own value. The 2028 rows
    // show that the answer depends on the year as well as on month and day.
    const std::pair<CalendarDate, CalendarSystem::EidDay> cases[] = {{{2027, 3, 16}, CharshanbeSoori},
                                                                     {{2027, 3, 21}, EidDay},
                                                                     {{2027, 3, 10}, EidDay},
                                                                     {{2027, 4, 1}, EidDay},
                                                                     {{2027, 4, 2}, Sizdahbedar},
                                                                     {{2027, 4, 3}, None},
                                                                     {{2027, 2, 28}, None},
                                                                     {{2028, 3, 16}, EidDay},
                                                                     {{2028, 4, 1}, None}};
    Open();
    for (const auto& [date, day] : cases) {
        EXPECT_EQ(CalendarSystem::Instance().Check(date), day) << date.Year << "-" << date.Month << "-" << date.Day;
    }
}

TEST_F(DailyGiftTest, AnAnswerServesTenMinutesAndTheRadioFollowsIt) {
    Open();
    // The first request is made by the menu itself; the later calls to Active(false) show when
    // another one is due.
    Run("until button CollectGift \n wait 6 \n expect requests.count == 1");
    Page().Active(false);
    Run("wait 0.1 \n expect requests.count == 1");

    // More than six seconds have passed since the answer, so with this limit it is out of date and
    // the next call must ask again.
    CalendarSystem::Instance().EveryTime = 5;
    Page().Active(false);
    Run("until requests.count == 2");

    engine::SceneTree().Load("Map");
    Run("until scene == Map");
    EXPECT_TRUE(CoreManager::Instance().MyRadioPlayer.IsHoliday());
}

TEST_F(DailyGiftTest, StaysClosedWithoutAHolidayFromTheService) {
    constexpr const char* kNobodyListens = "http://127.0.0.1:1/";
    // In order: no service, no network, a date 100 days later and outside the holidays, a clock
    // thrown back to January 1970, and an address that refuses the connection.
    const std::pair<std::string, const char*> cases[] = {{"", ""},
                                                         {"serve time \n network off", ""},
                                                         {"serve time ahead 8640000", ""},
                                                         {"serve time ahead -1805000000", ""},
                                                         {"", kNobodyListens}};
    for (const auto& [services, address] : cases) {
        SCOPED_TRACE(services + address);
        if (*address) Machine.Launch.Urls["time"] = address;
        Open(services);
        Run("wait 6");
        Page().Active(true);
        Run("wait 1 \n expect not button CloseDailyGift \n expect not button DailyGift \n expect button Start");
        // Calls the handler directly, as there is no button to tap. It must refuse by itself and
        // store nothing.
        Page().OnCollectClick();
        Run("wait 0.1 \n expect stored.HLXK-DailyCorrentDay == null");
    }
}

TEST_F(DailyGiftTest, ASlowAnswerDoesNotReopenAClosedPage) {
    Open("serve time delay 0.6");
    Page().Active(true);
    // The page is closed before the answer arrives after 0.6 seconds. The answer may then bring
    // the menu button but not the page.
    Page().Close();
    Run("until button DailyGift \n expect not button CloseDailyGift");
}

TEST_F(DailyGiftTest, AStreakLongerThanTheListStartsItAgain) {
    // Starts the game once just to learn the length of the list; the second Open plays the streak.
    Open("");
    const int days = static_cast<int>(DailyRewards().size());
    // With a list of n gifts, n + 1 are taken and today's is number n + 2. That is the second of
    // the new round, hence Day2 and index 1.
    HaveStreak(days + 1, kToday - 1);
    Open();
    Run("until button LaterDays");
    EXPECT_EQ(Page().CurrentState(), State::LastDayUsed);
    const int before = MainManager::Instance().Coin();
    Run("tap Day2");
    EXPECT_EQ(MainManager::Instance().Coin(), before + DailyRewards()[1].Value);
}

TEST_F(DailyGiftTest, GivesEveryKitAndABike) {
    // Seven gifts up to yesterday make today the eighth, which holds one kit of each kind.
    HaveStreak(7, kToday - 1);
    Open();
    Run("until button CollectGift \n wait 0.5 \n tap CollectGift");
    for (const Consumables part : AllOf<Consumables>()) {
        EXPECT_EQ(PlayerInformation::Instance().GetEasterEggConsumbaleNumber(part), 1);
    }

    Open("");
    HaveStreak(12, kToday - 1);
    Open();
    Run("until button LaterDays \n tap Day13 \n until button TakeItem");
    // The player starts with one bike, so the gift is the second and stands last.
    ASSERT_EQ(PlayerInformation::Instance().PlayerCar().size(), 2u);
    EXPECT_EQ(PlayerInformation::Instance().PlayerCar().back().MyType, CarType::Comex);
}

TEST_F(DailyGiftTest, TheCountdownBringsTheNextGiftAtMidnight) {
    HaveStreak(1, kToday);
    // 53990 seconds after 09:00 is 23:59:50, so midnight comes within the 12 seconds allowed
    // below. Today's gift is already taken, and no new one may show before then.
    Open("serve time ahead 53990");
    Run("until button DailyGift \n tap DailyGift \n wait 1 \n expect not button CollectGift");
    Run("until button CollectGift within 12");
    EXPECT_EQ(Page().CurrentState(), State::LastDayUsed);
    EXPECT_EQ(Page().Distace(), 1);
}

TEST_F(DailyGiftTest, TheStripArrivesAtTodayAndItsArrowsAddUp) {
    HaveStreak(2, kToday - 1);
    Open();
    Run("until button LaterDays");
    const DayStrip& strip = *Page().GetNode().FindAll<DayStrip>().at(0);
    EXPECT_EQ(strip.GetNearNumber(), 2);
    // The second tap comes 0.1 seconds after the first and must add to it: from 2 to 4, not 3.
    Run("tap LaterDays \n wait 0.1 \n tap LaterDays \n wait 0.6");
    EXPECT_EQ(strip.GetNearNumber(), 4);
    Run("tap EarlierDays \n wait 0.6");
    EXPECT_EQ(strip.GetNearNumber(), 3);
}

TEST_F(DailyGiftTest, CoinsAreShownAsTheLargestNotes) {
    Open();
    BillsController& bills = *Page().GetNode().FindAll<BillsController>().at(0);
    // Joins the ends of the visible notes' picture names, from the underscore on. A name without
    // an underscore would make substr throw.
    const auto notesOf = [&bills](int coins) {
        bills.SetBillSprites(coins);
        std::string notes;
        for (const Image* note : bills.GetNode().FindAll<Image>()) {
            if (note->GetNode().IsActive()) notes += note->Style.Picture.substr(note->Style.Picture.find('_'));
        }
        return notes;
    };
    // No more than four notes appear, however large the sum.
    EXPECT_EQ(notesOf(99'000), "_10000_10000_10000_10000");
    EXPECT_EQ(notesOf(3500), "_2000_1000_500");
    // The remaining 200 is less than the smallest note here and is not shown.
    EXPECT_EQ(notesOf(700), "_500");
}

}  // namespace
}  // namespace game
