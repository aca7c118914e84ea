// Random play and senseless saved values, on fresh data and on the save of a player who is well on the way. The
// longer forms of both are run by hand; these keep them from coming back.
#include <climits>

#include "driver/game_test.h"

namespace {

/// Savings, a bike bought from the paper and now advertised for sale, a pre-ordered bike that has come, the electric
/// bike with its worker, and quests begun in a ride that ended in a crash.
constexpr const char* kRichPlayer = R"(
until button Name
set HLXK-Coin 700000
set HLXK-TutorialShowed 1
tap Name
type Ali
tap SignIn
until button Enter
tap Enter
until button Store
wait 0.5
tap Store
until loading == false
tap TabShopCar
until button Newspaper
tap Newspaper
until button Advert1
tap Advert1
until button BuyUsed
tap BuyUsed
until button TakeItem
wait 0.5
tap TakeItem
until button Advertise
wait 0.5
tap Advertise
until button DialogYes
wait 0.3
tap DialogYes
until stored.HLXK-CurrentAds-Add == 1
until button TabShopCar
tap TabShopCar
until button Bike1
tap Bike1
tap PreOrder
until button DialogOk
tap DialogOk
wait 0.5
clock +1795
wait 8
tap TabShopCar
until button Bike5
tap Bike5
tap Next
tap Next
tap Next
tap Next
until button Worker
tap Worker
until button DialogOk
tap DialogOk
until button Buy
tap Buy
until button TakeItem
tap TakeItem
wait 0.5
until button CloseStore
tap CloseStore
until button Start
wait 0.5
tap Start
wait 2.5
if button CancelAdvert then tap PreviousBike
wait 1
until button Play
wait 0.5
tap Play
until button Map0
wait 0.5
tap Map0
until button EnterMap
wait 0.5
tap EnterMap
until loading == false
ride 120
rush-until ride.state == GameOver within 200
wait 3
set HLXK-Coin 9000000
)";

class RoughPlayTest : public test::GameTest {
protected:
    engine::StoredValues RichPlayer() {
        Store.Values.clear();
        Start();
        Run(kRichPlayer);
        Start("Empty");  // Commits the last step.
        return Store.Values;
    }
};

TEST_F(RoughPlayTest, RandomPlayFindsNoProblemOnFreshOrRichData) {
    for (const std::uint64_t seed : {11, 12}) {
        Store.Values.clear();
        Start({}, seed);
        Run("monkey 1500");
    }
    const engine::StoredValues rich = RichPlayer();
    ASSERT_EQ(std::get<std::int64_t>(rich.at("HLXK-CurrentAds-Add")), 1);
    for (const std::uint64_t seed : {13, 14}) {
        Store.Values = rich;
        Start({}, seed);
        Run("monkey 1500");
    }
}

/// Turns every stored value of a kind into something that it should never be.
struct Oddity {
    const char* Name;
    std::int64_t Int;
    double Real;
    const char* Text;
    bool Swaps = false;  ///< Numbers become texts and texts numbers, so each has the wrong type.
};

TEST_F(RoughPlayTest, EveryStoredValueCanBeSenseless) {
    const std::string huge(3000, 'W');
    const Oddity oddities[] = {
        {"of the wrong type", 7, 0, "x", true},
        {"negative", -1, -1, "-1"},
        {"huge", INT_MAX, 3e38, huge.c_str()},
        {"beyond an int", std::int64_t{INT_MIN} * 4, 1e300, ""},
    };
    const engine::StoredValues rich = RichPlayer();
    for (const Oddity& oddity : oddities) {
        SCOPED_TRACE(oddity.Name);
        engine::StoredValues odd;
        for (const auto& [key, value] : rich) {
            const bool text = std::holds_alternative<std::string>(value);
            if (oddity.Swaps) {
                odd[key] = text ? engine::StoredValue(oddity.Int) : engine::StoredValue(std::string(oddity.Text));
            } else if (text) {
                odd[key] = std::string(oddity.Text);
            } else {
                odd[key] = std::holds_alternative<double>(value) ? engine::StoredValue(oddity.Real)
                                                                 : engine::StoredValue(oddity.Int);
            }
        }
        for (const auto& [scene, play] : {std::pair{"", "wait 3 \n monkey 300"},
                                          {"Map", "ride 20 \n monkey 100"},
                                          {"Store", "wait 1 \n monkey 200"}}) {
            Store.Values = odd;
            Start(scene, 21);
            Run(play);
        }
    }
}

}  // namespace
