/*
 * Builds the hidden page that presents an item: rays, confetti, a medal with the picture, a cheer,
 * a name plaque and a button. One clip is filled along the way, since each step that makes a
 * moving node also adds its tracks, and the finished clip goes to the page's animator. The page
 * starts inactive. The system gets the page, the picture and the name label, and the button calls
 * its `Close`.
 */
#include <cmath>

#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/show_things.h"

namespace game {
namespace {

using engine::Clip;
using engine::Ease;

constexpr Vec2 kPrizeCentre{0, 50};
// Set by the confetti, which falls to the very end; the last node to pop in, the plaque, is done
// at 0.25 + 0.35 = 0.6 s.
constexpr float kEntranceSeconds = 2.4f;

/// Spreads values evenly over 0..1 with no visible order, and leaves the game's random numbers alone.
float Scattered(int index, float stride) { return std::fmod(static_cast<float>(index) * stride, 1.0f); }

// The pieces wait unseen at the prize's centre, burst out to a peak and then drop while they
// tumble and fade.
void AddConfetti(Node& page, Clip& entrance) {
    constexpr int kPieces = 44;
    constexpr float kBurst = 0.12f;
    constexpr float kPeak = 0.65f;
    constexpr Color kColors[] = {theme::kYellow, theme::kTeal, theme::kCoral, theme::kCream, theme::kLime};

    const Vec3 origin(kPrizeCentre, 0);
    for (int i = 0; i < kPieces; ++i) {
        // Piece 1 flies at 0.618 of a turn, about 222 degrees, and piece 2 at 1.236, which wraps
        // to 0.236, about 85 degrees.
        const float angle = Scattered(i, 0.618f) * 2 * engine::kPi;
        const float reach = 0.55f + 0.45f * Scattered(i, 0.373f);
        const Vec3 peak = origin + Vec3(std::cos(angle) * 600, std::sin(angle) * 320, 0) * reach;
        // The end lies 160 to 360 below the peak, and a little further out.
        const Vec3 end = peak + Vec3(std::cos(angle) * 50, -160 - 200 * Scattered(i, 0.771f), 0);
        const Vec3 tumble{720 * reach, 0, (i % 2 == 0 ? 500 : -500) * reach};

        Node& piece = AddImage(page, "Confetti", At(kPrizeCentre, {16, 26}),
                               {.Tint = kColors[i % std::ssize(kColors)], .Radius = 3})
                          .GetNode();
        // Opacity is 0 until 0.12 s, full from 0.17 s to 1.8 s, and 0 again at 2.4 s.
        entrance.Move(piece, {{kBurst, origin}, {kPeak, peak, Ease::Out}, {kEntranceSeconds, end, Ease::In}})
            .Turn(piece, {{kBurst, Vec3(0)}, {kEntranceSeconds, tumble, Ease::Linear}})
            .Fade(piece, {{kBurst, 0}, {kBurst + 0.05f, 1}, {kEntranceSeconds - 0.6f, 1}, {kEntranceSeconds, 0}});
    }
}

/// Returns the item's picture.
Image& AddMedal(Node& prize) {
    constexpr float kRound = 1000;
    AddImage(prize, "Rim", Fill(), {.Tint = Rgb(0xFFE27A), .BottomTint = Rgb(0xE09400), .Radius = kRound});
    AddImage(prize, "Ground", Fill(14), {.Tint = theme::kCream, .BottomTint = Rgb(0xFFD98A), .Radius = kRound});
    Image& picture = AddImage(prize, "Picture", Fill(42), {.Radius = 36});

    const Place stars[] = {At({-178, 112}, {64, 64}), At({184, 76}, {48, 48}), At({-196, -40}, {36, 36}),
                           At({150, 150}, {30, 30})};
    for (float seconds = 0.8f; const Place& place : stars) {
        // The step comes before the use, so the stars get 0.97, 1.14, 1.31 and 1.48 s and drift
        // out of step.
        engine::AddPulse(AddPicture(prize, "Star", place, theme::kStarPicture).GetNode(), 1.3f, seconds += 0.17f);
    }
    return picture;
}

void PopIn(Clip& entrance, Node& node, float at) { entrance.Scale(node, {{at, 0}, {at + 0.35f, 1, Ease::Overshoot}}); }

}  // namespace

ShowThingsSystem& BuildShowThings(Node& parent) {
    Node& canvas = AddCanvas(parent, "ShowThings", theme::order::kItemPage + 10);
    Node& page = AddRect(canvas, "Page");
    page.SetActive(false);
    Clip entrance = Clip::Once(kEntranceSeconds);
    entrance.Fade(page, {{0, 0.3f}, {0.15f, 1}});

    theme::AddBackdrop(page, 0.93f);
    PopIn(entrance, theme::AddRays(page, At(kPrizeCentre, {1000, 1000})), 0.05f);
    AddConfetti(page, entrance);

    Node& prize = AddRect(page, "Prize", At(kPrizeCentre, {360, 360}));
    Image& picture = AddMedal(prize);
    PopIn(entrance, prize, 0);

    Label& cheer = theme::AddText(page, "Cheer", At({0, 284}, {700, 96}), Text("widgets.item.cheer"), theme::kShout);
    PopIn(entrance, cheer.GetNode(), 0.15f);

    Node& plaque = AddRect(page, "Plaque", At({0, -146}, {520, 80}));
    Label& name = theme::AddHeading(plaque, Fill(), {});
    PopIn(entrance, plaque, 0.25f);

    theme::PushButton& take =
        theme::AddButton(page, "TakeItem", At({0, -266}, {300, 84}), Text("widgets.item.take"), "thumb-up");

    auto& animator = page.Add<Animator>();
    animator.Unscaled = true;
    // The clip is moved away here, so every track must be added above.
    animator.AddState("Entrance", std::move(entrance));

    // Sits on the canvas, which stays active while the page is hidden.
    auto& system = canvas.Add<ShowThingsSystem>(page, picture, name);
    take.OnClick.Subscribe(system, &ShowThingsSystem::Close);
    return system;
}

}  // namespace game
