/*
 * Builds the mirror's seats and badges and the state machine that animates them. Mirror sets the
 * animator's parameters, and the transitions here decide which of them takes effect: Exiting can
 * cut in at any time, whereas Show and Full start only from Rest.
 */
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "match/hud/mirror.h"

namespace game {
namespace {

using engine::Clip;

// The number of slots built here is also the count above which Mirror shows the "More" badge.
constexpr int kSeats = 2;

Mirror::Slot AddSlot(Node& glass, int index) {
    const Place place = theme::InRow(index, kSeats, {64, 64}, 14);
    Node& empty = AddImage(glass, "Empty", place, {.Tint = theme::kNavy.WithAlpha(0.2f), .Radius = 100}).GetNode();
    theme::AddIcon(empty, "Seat", Fill(12), "account", engine::kWhite.WithAlpha(0.7f));
    Node& occupied =
        AddImage(glass, "Occupied", place, {.Tint = theme::kCream, .Radius = 100, .Edge = 3, .EdgeColor = theme::kNavy})
            .GetNode();
    engine::AddEntrance(occupied, {.Pops = &occupied});
    return {empty, occupied, AddImage(occupied, "Load", Fill(8), {})};
}

/// `call` shows only while a passenger wants off.
Animator& AddMotions(Node& root, Node& body, Node& call) {
    // Each state but Exiting holds the call at opacity 0, so that leaving Exiting takes the badge
    // away again.
    const auto still = [&call](Clip clip) { return clip.Fade(call, {{0, 0}}); };
    auto& animator = root.Add<Animator>();
    animator.Unscaled = true;
    animator.AddState("Rest", still(Clip().Scale(body, {{0, 1}})));
    animator.AddState("Show", still(Clip::Once(0.6f).Scale(body, {{0, 1}, {0.2f, 1.2f}, {0.6f, 1}})));
    // The loop ends on the scale it began with, 1.1, so it repeats without a jump.
    animator.AddState("Full", still(Clip::Loop(0.8f).Scale(body, {{0, 1.1f}, {0.4f, 1.25f}, {0.8f, 1.1f}})));
    animator.AddState("Exiting", Clip::Loop(0.6f).Scale(body, {{0, 1}, {0.3f, 1.07f}, {0.6f, 1}}).Fade(call, {{0, 1}}));

    animator.AddTransition(Animator::kAnyState, "Exiting").When("Exiting", true).Blend(0.15f);
    // Exiting leads back to Rest alone. If "Full" is still true by then, the transition from Rest
    // picks it up again.
    animator.AddTransition("Exiting", "Rest").When("Exiting", false).Blend(0.15f);
    animator.AddTransition("Rest", "Show").OnTrigger("Show");
    animator.AddTransition("Show", "Rest").AtEnd();
    animator.AddTransition("Rest", "Full").When("Full", true).Blend(0.2f);
    animator.AddTransition("Full", "Rest").When("Full", false).Blend(0.2f);
    return animator;
}

}  // namespace

Mirror& BuildMirror(Node& parent, const Place& place) {
    Node& root = AddRect(parent, "Mirror", place);
    AddImage(root, "Stalk", At(anchor::kTop, {0, 8}, {22, 32}), {.Tint = theme::kDeep});
    Node& glass =
        AddImage(
            root, "Glass", Fill(),
            {.Tint = Rgb(0x8FCBEA), .BottomTint = Rgb(0xDDF1F7), .Radius = 40, .Edge = 7, .EdgeColor = theme::kNavy})
            .GetNode();

    std::vector<Mirror::Slot> slots;
    for (int i = 0; i < kSeats; ++i) slots.push_back(AddSlot(glass, i));
    // Both badges are children of the glass, so they grow and shrink with it, while the stalk on
    // the root keeps still.
    Node& more = theme::AddBadge(glass, "More", At(anchor::kLeft, {0, 0}, {38, 38}), "+").GetNode();
    Node& call = theme::AddBadge(glass, "Call", At(anchor::kBottom, {0, -14}, {176, 40}), Text("hud.wants_off"),
                                 theme::Role::Main)
                     .GetNode();
    return root.Add<Mirror>(AddMotions(root, glass, call), std::move(slots), more);
}

}  // namespace game
