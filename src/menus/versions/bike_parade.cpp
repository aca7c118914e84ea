/*
 * Rolls random bikes over a turntable until told to stop. A routine swaps the model and restarts
 * the "Parading" clip, and both last kTurnSeconds, so a swap falls where the old bike has rolled
 * off. Hide sets a bool that ends the routine's loop and moves the animator to "Leaving", whose
 * last event switches the node off.
 */
#include "menus/versions/bike_parade.h"

#include "art/stage/sets.h"
#include "engine/animation/animator.h"
#include "foundation/data/data_base.h"

namespace game {
namespace {

using engine::Clip;
using engine::Ease;

constexpr float kTurnSeconds = 10, kRollSeconds = 0.8f;

}  // namespace

void Menu_Car::Active() {
    GetNode().SetActive(true);
    // Ends a loop left from an earlier showing; two at once would swap each other's bikes. "Hide"
    // must be false before the new loop starts, or it would end at its first test.
    StopRoutines();
    animator_.SetBool("Hide", false);
    StartRoutine(startAgain());
}

void Menu_Car::Hide() { animator_.SetBool("Hide", true); }

Routine Menu_Car::startAgain() {
    while (!animator_.GetBool("Hide")) {
        const CarType type = Random().Pick(DataBase::Instance().Car).MyType;
        slot_.DestroyChildren();
        slot_.Instantiate("Bike", [type](Node& model) { art::BuildShowBike(model, type); });
        animator_.Play("Parading");
        co_await Seconds(kTurnSeconds);
    }
}

Menu_Car& BuildBikeParade(Node& spot) {
    Node& node = art::BuildTurntable(spot).AddChild("Parade");
    node.SetActive(false);
    Node& slot = node.AddChild("Slot");
    auto& animator = node.Add<Animator>();
    auto& parade = node.Add<Menu_Car>(slot, animator);

    constexpr Vec3 kMiddle{0}, kFar = art::kTurntableRunUp;
    // The bike arrives by 0.8 s, stands until 10 - 0.8 = 9.2 s and is off the far side at 10 s.
    animator.AddState("Parading", Clip::Once(kTurnSeconds)
                                      .Move(slot, {{0, -kFar},
                                                   {kRollSeconds, kMiddle, Ease::Out},
                                                   {kTurnSeconds - kRollSeconds, kMiddle},
                                                   {kTurnSeconds, kFar, Ease::In}}));
    animator.AddState("Leaving", Clip::Once(kRollSeconds).Move(slot, {{0, kFar}}).Event(kRollSeconds, [&parade] {
        parade.Deactive();
    }));
    animator.AddTransition("Parading", "Leaving").When("Hide", true).Blend(kRollSeconds);
    return parade;
}

}  // namespace game
