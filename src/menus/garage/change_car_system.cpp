/*
 * Runs the garage's stage, where one bike rolls off as the next rolls on. A caller fills slot O
 * and sets the trigger "Change"; at the end of the clip the slots jump back to their places and an
 * event tells the listener to move O's model into R. The trigger "Out" sends the bike in R away
 * and ends in an event of its own. The stage does not choose bikes itself: it is told their type
 * and reports when a motion is over.
 */
#include "menus/garage/change_car_system.h"

#include "art/stage/sets.h"
#include "engine/animation/animator.h"

namespace game {
namespace {

using engine::Clip;
using engine::Ease;

struct StageVisits {
    int Shomarande = 0;
};

// Clears the slot first, so that it holds a single model, and returns the new one.
Node& Fill(Node& slot, CarType type) {
    slot.DestroyChildren();
    return slot.Instantiate("Bike", [type](Node& model) { art::BuildShowBike(model, type); });
}

void AddStates(MenuChangeCarSystem& stage, Node& shown, Node& incoming) {
    constexpr float kChange = 0.7f, kOut = 0.6f;
    constexpr Vec3 kMiddle{0}, kEntrance{0, 0, -art::kTurntableRunUp.z}, kExit = art::kTurntableRunUp;
    Animator& animator = stage.MyAnimator();
    const auto endChange = [&] {
        // The models swap slots in this step, so the slots must be back before it is drawn.
        shown.SetLocalPosition(kMiddle);
        // "Idle" comes before the event because the listener may ask for the next "Change" right
        // away.
        animator.Play("Idle");
        stage.OnEndAnimation();
        incoming.SetLocalPosition(kEntrance);
    };
    animator.AddState("Idle", Clip().Move(shown, {{0, kMiddle}}).Move(incoming, {{0, kEntrance}}));
    // The old bike is gone after 0.7 * 0.7 = 0.49 s, while the new one takes the full 0.7 s to
    // arrive.
    animator.AddState("Change", Clip::Once(kChange)
                                    .Move(shown, {{0, kMiddle}, {kChange * 0.7f, kExit, Ease::In}})
                                    .Move(incoming, {{0, kEntrance}, {kChange, kMiddle, Ease::Out}})
                                    .Event(kChange, endChange));
    animator.AddState("Out", Clip::Once(kOut)
                                 .Move(shown, {{0, kMiddle}, {kOut, kExit, Ease::In}})
                                 .Turn(shown, {{0, Vec3(0)}, {kOut / 2, {-10, 0, 0}}})
                                 .Event(kOut, [&stage] { stage.EndOut(); }));
    animator.AddTransition(Animator::kAnyState, "Change").OnTrigger("Change");
    // "Out" starts from "Idle" alone, so a departure does not break into a change that is still
    // rolling.
    animator.AddTransition("Idle", "Out").OnTrigger("Out");
}

}  // namespace

void MenuChangeCarSystem::OnEnable() {
    const int drawn = Random().Index(parts_.AcidentCars);
    // The first visit of a run shows a wreck without a draw; later visits leave it to chance. The
    // counter goes up on each visit, as it stands first in the condition.
    const bool showWreck = engine::PerRun<StageVisits>().Shomarande++ == 0 || Random().Value() < 0.5f;
    for (int i = 0; i < std::ssize(parts_.AcidentCars); ++i) parts_.AcidentCars[i]->SetActive(showWreck && i == drawn);
    parts_.Shadow.SetActive(showWreck);
}

void MenuChangeCarSystem::NewToR(CarType type) { Fill(parts_.RCarTransform, type); }

void MenuChangeCarSystem::SetTransformO(CarType type) { incoming_ = Fill(parts_.OCarTransform, type); }

void MenuChangeCarSystem::ChangeCarModels() {
    parts_.RCarTransform.DestroyChildren();
    // The model keeps its pose relative to the slot, and so stands in R just as it stood in O.
    // With nothing incoming, R is left empty.
    if (incoming_) incoming_->SetParent(parts_.RCarTransform, Node::Keep::LocalPose);
    incoming_ = nullptr;
}

// The handle is dropped along with the models, so a change that ends afterwards finds nothing to
// move.
void MenuChangeCarSystem::Destroy2() {
    parts_.RCarTransform.DestroyChildren();
    parts_.OCarTransform.DestroyChildren();
    incoming_ = nullptr;
}

MenuChangeCarSystem& BuildChangeCarSystem(Node& spot) {
    const art::Workshop workshop = art::BuildWorkshop(spot);
    Node& top = art::BuildTurntable(spot);
    Node& shown = top.AddChild("R");
    Node& incoming = top.AddChild("O");
    auto& stage = top.Add<MenuChangeCarSystem>(
        MenuChangeCarSystem::Parts{top.Add<Animator>(), shown, incoming, workshop.Wrecks, workshop.Stain});
    // The states need the finished component, as they take its animator and call it back at the
    // end of the clips.
    AddStates(stage, shown, incoming);
    return stage;
}

}  // namespace game
