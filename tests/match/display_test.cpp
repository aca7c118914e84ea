/*
 * Checks what the rider sees during a match and which buttons can be used as the state of the ride
 * changes. The tests drive the ride by short scripts given to Run, with steps parted by line
 * breaks, and fetch objects from the scene where a script is not enough. Open begins a ride, so it
 * comes first; StartEngine follows where the bike has to run.
 */
#include <set>

#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "match/hud/game_play_hud.h"
#include "match/hud/notices.h"
#include "match/pages/show_information_things.h"
#include "match/ride_test.h"
#include "road/tiles/crossroad_chunk.h"

namespace game {
namespace {

using Names = std::set<std::string>;

class DisplayTest : public test::RideTest {
protected:
    template <class T>
    static T& The() {
        return *Match().GetNode().SceneRoot().FindAll<T>().at(0);
    }

    /// Those of the driving display's buttons that a finger can use now.
    Names Controls() {
        Names usable;
        // A control counts as usable when the script's own check reports no failure. A button
        // missing from this list goes unnoticed by the comparisons below, so new ones have to be
        // added here.
        for (const char* name : {"Gas", "Brake", "Horn", "Wheelie", "FreeWheelie", "GetOut", "GetIn", "WalkLeft",
                                 "WalkRight", "Fire", "Tutorial", "Avatar"}) {
            if (FailureOf(std::string("expect button ") + name).empty()) usable.insert(name);
        }
        return usable;
    }
};

TEST_F(DisplayTest, TheControlsFollowTheBike) {
    Open();
    Run("wait 0.5 \n expect text استارت");
    EXPECT_EQ(Controls(), (Names{"Gas", "Tutorial", "Avatar"}));

    StartEngine();
    Run("expect text گاز");
    EXPECT_EQ(Controls(), (Names{"Gas", "Brake", "Horn", "Wheelie", "FreeWheelie"}));

    PlacePassenger(5, true);
    Run("press Brake \n until ride.car == PassengerEntering \n release Brake");
    EXPECT_EQ(Controls(), Names{"Brake"});

    Run("until ride.car == PassengerWithShipmentWaiting \n wait 0.5 \n expect text گاز \n expect text بارش رو بیار");
    // The passenger has luggage to fetch, so GetOut joins Gas; once off the bike, the driver can
    // walk either way or get in again.
    EXPECT_EQ(Controls(), (Names{"Gas", "GetOut"}));

    Run("tap GetOut \n wait 0.2");
    EXPECT_EQ(Controls(), (Names{"GetIn", "WalkLeft", "WalkRight"}));

    // The lesson is not offered again after a crash.
    Run("tap GetIn \n wait 1");
    CrashAndWait();
    Run("tap ChancePay \n wait 0.5");
    EXPECT_EQ(Controls(), (Names{"Gas", "Avatar"}));
}

TEST_F(DisplayTest, TheOtherVersionsHaveNoPassengersAndNoStore) {
    for (const bool police : {true, false}) {
        // One flag is set for each ride, so the common checks run for both versions, and Fire is
        // expected with police alone.
        Open([police](MainManager& main) { (police ? main.IsPoliceGame : main.IsNissanGame) = true; });
        Run("wait 0.5");
        EXPECT_EQ(Controls(), Names{"Gas"});
        StartEngine();
        EXPECT_EQ(Controls().contains("Fire"), police);
        EXPECT_FALSE(The<GamePlayHUD>().GetOutDriverButton.GetNode().IsShown());
        EXPECT_FALSE(The<GamePlayHUD>().MirrorObject.IsShown());
        Run("tap Pause \n until button PauseMenu \n expect not button PauseStore");
    }
}

TEST_F(DisplayTest, AFingerThatSlidesOffCancelsOnceAndReleasesNothing) {
    Open();
    StartEngine();
    GamePlayHUD& hud = The<GamePlayHUD>();
    std::string events;
    // The flag is true for FreeWheelie and false for HandBrakeButton, so the words show which
    // button was pressed.
    hud.OnHandBrakeButtonDownEvent.Subscribe(hud, [&](bool free) { events += free ? "free " : "down "; });
    hud.OnHandBrakeUpButtonEvent.Subscribe(hud, [&](bool) { events += "up "; });
    hud.OnHandBrakeCancellButtonEvent.Subscribe(hud, [&](bool) { events += "cancel "; });
    const auto slideOff = [this](const Button& button) {
        const Vec2 at = button.GetNode().Get<Rect>().OnScreen().Centre();
        Run(fmt::format("drag 1 {} {} 640 200 0.2", at.x, at.y));
    };

    slideOff(hud.HandBrakeButton);
    Run("tap FreeWheelie \n wait 0.1");
    EXPECT_EQ(events, "down cancel free up ");

    Run("press Brake \n until button GetOut");
    slideOff(hud.GetOutDriverButton);
    // The drag off GetOut must leave the state at Idle; the tap afterwards shows that the button
    // still works.
    Run("wait 0.1 \n expect ride.car == Idle \n tap GetOut \n until ride.car == DriverOut within 0.1");
}

TEST_F(DisplayTest, ASignStaysForItsSectionAndTheLightFollowsTheCrossroad) {
    Open();
    StartEngine();
    Run("place NoHorn 0 5 \n until text بوق ممنوع within 3 \n press Gas \n until not text بوق ممنوع within 10");

    Run("lay CrossRoad");
    // The bound ends the search when no crossroad comes. The assertion then stops the test before
    // the cast, which would throw on a chunk of another type.
    for (int step = 0; step < 3000 && Match().CurrentSectionType() != SectionType::CrossRoad; ++step) Step();
    ASSERT_EQ(Match().CurrentSectionType(), SectionType::CrossRoad);
    Run("release Gas");
    auto& crossroad = dynamic_cast<CrossroadChunk&>(*Match().CurrentSection()->MyChunk);
    const Image& glow = *BorderColorSystem::Instance().GetNode().FindAll<Image>().at(0);
    for (const auto& [light, color] :
         {std::pair(TrafficLightState::Red, Rgb(0xFF0000)), std::pair(TrafficLightState::Green, Rgb(0x00FF00))}) {
        crossroad.SetLight(light);
        Step(2);
        EXPECT_EQ(glow.Style.Tint, color);
    }
}

// The second call comes while the first toast is up. It must neither replace it at 2.5 seconds nor
// follow it at 3.5, so toasts are not queued.
TEST_F(DisplayTest, AToastAskedForWhileOneIsUpIsDropped) {
    Open();
    auto& toast = The<NotficationGamePlay>();
    toast.Show("first");
    Run("wait 2");
    toast.Show("second");
    Run("wait 0.5 \n expect text first \n wait 1 \n expect not text first \n expect not text second");
}

TEST_F(DisplayTest, ACardFreezesTheRideUntilItIsReadAndComesOnce) {
    Open();
    StartEngine();
    for (const EOIType type : {EOIType::Police, EOIType::Ambulance, EOIType::JumpRoad, EOIType::Beggar}) {
        Match().ShowFirstEncounter(type);
        // The button appears between 2.9 and 3.4 seconds after the card. The position is
        // remembered near the start, so an unchanged z shows that the ride stood still in the
        // meantime.
        Run("wait 0.1 \n remember z ride.z \n wait 2.8 \n expect not button CardOk \n until button CardOk within 0.5");
        Run("expect ride.z == $z \n tap CardOk \n until ride.z > $z within 0.1");
    }
    Run("expect stored.HLXK-EOI-JumpRoad == 1");
    // The loop has shown the Ambulance card once already, so this second call must show nothing.
    Match().ShowFirstEncounter(EOIType::Ambulance);
    EXPECT_FALSE(The<ShowInformationThings>().GetNode().IsShown());
}

TEST_F(DisplayTest, TheCardKeysWorkInEveryBuildAndTheMetroKeyOnlyInADebugRun) {
    Open();
    StartEngine();
    for (const auto& [key, card] :
         {std::pair{"Space", "ambulance"}, {"Z", "beggar"}, {"X", "jump_road"}, {"C", "police"}}) {
        Run(std::string("key ") + key + " \n wait 0.1 \n expect text " +
            Text(std::string("hud.card.") + card + ".title"));
        Run("until button CardOk within 3.5 \n tap CardOk \n wait 0.1");
    }
    Run("key K \n wait 0.5 \n expect ride.metro == false");

    // Set before Open, so that the new ride starts as a debug run; in the ride before, the same
    // key left the metro alone.
    Machine.Launch.Debug = true;
    Open();
    Run("key K \n until ride.metro == true within 1");
}

}  // namespace
}  // namespace game
