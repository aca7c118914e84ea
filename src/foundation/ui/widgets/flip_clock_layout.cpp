/*
 * Builds the flip clock from plain rectangles and one short clip for each field. A field holds
 * four half cards, two with the old number and two with the new, and its Digit gets their labels
 * as over-texts and under-texts. On the trigger the old top folds into the hinge and the new
 * bottom unfolds from it. The clip's closing event then copies the new number to the old halves,
 * ready for the next change.
 */
#include <algorithm>

#include "foundation/ui/widgets/flip_clock.h"

namespace game {
namespace {

using engine::Clip;
using engine::Ease;

constexpr float kFlipSeconds = 0.3f;

enum class Side { Upper, Lower };

struct Half {
    Node& Flap;  ///< Pivots on the hinge.
    Label& Number;
};

/// A whole card, of which a mask shows one half.
Half AddHalf(Node& field, Side side, float height) {
    // The pivot is the edge on the hinge, the bottom of an upper flap or the top of a lower one,
    // so a vertical stretch to 0 folds the flap into the middle of the field.
    const bool upper = side == Side::Upper;
    const float bottom = upper ? 0.5f : 0;
    Node& flap = AddRect(field, upper ? "Upper" : "Lower",
                         {.AnchorMin = {0, bottom}, .AnchorMax = {1, bottom + 0.5f}, .Pivot = {0.5f, upper ? 0 : 1}});
    flap.Get<Rect>().Masks = true;

    // The card is two flaps high. For the upper half it runs from -1 to 1 and reaches one flap
    // below the mask; for the lower it runs from 0 to 2 and reaches one above. Both halves thus
    // cut the same centred number.
    const Place whole{.AnchorMin = {0, upper ? -1 : 0}, .AnchorMax = {1, upper ? 1 : 2}};
    const Color paper = upper ? theme::kCream.Shaded(0.92f) : theme::kCream;
    Node& card = AddImage(flap, "Card", whole, {.Tint = paper, .Radius = height * 0.16f}).GetNode();
    return {flap, theme::AddText(card, "Number", Fill(2), "00",
                                 {.Size = std::max(20.0f, height * 0.7f), .Ink = theme::kNavy})};
}

BankClock::Digit& AddField(Node& clock, std::string name, const Place& place, float height) {
    Node& field = AddRect(clock, std::move(name), place);
    AddImage(field, "Lip", Fill(0, 4, 0, -4), {.Tint = Rgb(0xA88F62), .Radius = height * 0.16f});
    // The order of these four matters: the later ones lie on top, so the old top covers the new
    // top, and the new bottom comes down over the old bottom.
    const Half newTop = AddHalf(field, Side::Upper, height);
    const Half oldBottom = AddHalf(field, Side::Lower, height);
    const Half oldTop = AddHalf(field, Side::Upper, height);
    const Half newBottom = AddHalf(field, Side::Lower, height);
    AddImage(field, "Hinge", {.AnchorMin = anchor::kLeft, .AnchorMax = anchor::kRight, .Size = {0, 2}},
             {.Tint = theme::kDeep.WithAlpha(0.14f)});

    auto& animator = field.Add<Animator>();
    auto& digit = field.Add<BankClock::Digit>(animator, std::vector{&oldTop.Number, &oldBottom.Number},
                                              std::vector{&newTop.Number, &newBottom.Number});
    const Vec3 open{1, 1, 1};
    const Vec3 edgeOn{1, 0, 1};
    animator.Unscaled = true;
    animator.AddState("Still");
    // Of the 0.3 seconds, the old top takes the first 0.15 to close and the new bottom the second
    // 0.15 to open.
    animator.AddState("Flip",
                      Clip::Once(kFlipSeconds)
                          .Stretch(oldTop.Flap, {{0, open}, {kFlipSeconds / 2, edgeOn, Ease::In}})
                          .Stretch(newBottom.Flap, {{kFlipSeconds / 2, edgeOn}, {kFlipSeconds, open, Ease::Out}})
                          .Event(kFlipSeconds, [&digit] { digit.AnimationFinished(); }));
    // Nothing leads back to "Still", so later flips have to start from "Flip" itself.
    animator.AddTransition(Animator::kAnyState, "Flip").OnTrigger("change");
    return digit;
}

void AddColon(Node& clock, float share, float height) {
    for (const float side : {-1.0f, 1.0f}) {
        AddImage(clock, "Dot", At({share, 0.5f}, {0, side * height * 0.14f}, Vec2(height * 0.11f)),
                 {.Tint = theme::kYellow, .Radius = height});
    }
}

}  // namespace

BankClock::Clock& AddFlipClock(Node& parent, std::string name, const Place& place) {
    constexpr float kFieldShare = 0.29f;
    // The two gaps share what the fields leave: (1 - 0.87) / 2 = 0.065. The fields start at 0,
    // 0.355 and 0.71, and the last ends at 1.
    constexpr float kGapShare = (1 - 3 * kFieldShare) / 2;

    Node& clock = AddRect(parent, std::move(name), place);
    // Read once, while building: corners, numerals and dots do not follow a later change of the
    // height.
    const float height = clock.Get<Rect>().ActualSize().y;
    std::array<BankClock::Digit*, 3> digits{};
    float left = 0;
    for (int i = 0; const char* field : {"Hours", "Minutes", "Seconds"}) {
        // Half a gap back from the field's left edge, so the first colon stands at 0.3225.
        if (i > 0) AddColon(clock, left - kGapShare / 2, height);
        digits[i++] = &AddField(clock, field, {.AnchorMin = {left, 0}, .AnchorMax = {left + kFieldShare, 1}}, height);
        left += kFieldShare + kGapShare;
    }
    return clock.Add<BankClock::Clock>(digits);
}

}  // namespace game
