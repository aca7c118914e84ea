/*
 * Builds the input field on a single node, which holds the frame, the engine's field, the look and
 * the PersianInputField. The engine's field takes the typing, PersianInputField writes the label,
 * and FieldLook reads both each frame to set the edge, hint and caret.
 */
#include <algorithm>
#include <cmath>

#include "foundation/ui/widgets/persian_input_field.h"

namespace game {
namespace {

constexpr Color kRestingEdge = Rgb(0xC9AE7C);

/// Lights the frame while the field has the keyboard, blinks the caret at the text's end and shows the hint.
class FieldLook : public Component {
public:
    FieldLook(engine::InputField& field, Image& frame, Label& typed, Label& hint, Rect& caret)
        : field_(field), frame_(frame), typed_(typed), hint_(hint), caret_(caret) {}

private:
    void LateUpdate() override {
        const bool focused = field_.HasFocus();
        frame_.Style.EdgeColor = focused ? theme::kTeal : kRestingEdge;
        hint_.GetNode().SetActive(field_.Text().empty());
        // Lit for the first 0.6 of each second, by unscaled time, so it blinks on while game time
        // stands still.
        caret_.GetNode().SetActive(focused && std::fmod(Time().UnscaledNow(), 1.0) < 0.6);
        if (!focused) return;

        const float room = typed_.GetNode().Get<Rect>().ActualSize().x;
        // The caret's place is counted from the middle of the line, 4 past the text. With room for
        // 300 and a text of 100 it is 100 + 4 - 150 = -46, mirrored to 46 for text from the right.
        // A longer text counts as 300, so the caret stops at 154.
        const float end = std::min(typed_.Measure().x, room) + 4 - room / 2;
        caret_.SetPosition({typed_.Style.Horizontal == engine::Align::Left ? end : -end, 0});
    }

    engine::InputField& field_;
    Image& frame_;
    Label& typed_;
    Label& hint_;
    Rect& caret_;
};

}  // namespace

PersianInputField& AddPersianInputField(Node& parent, std::string name, const Place& place, std::string hint) {
    Image& frame = AddImage(
        parent, std::move(name), place,
        {.Tint = Rgb(0xF7E6C2), .BottomTint = theme::kCream, .Radius = 20, .Edge = 4, .EdgeColor = kRestingEdge});
    Node& node = frame.GetNode();
    const engine::TextStyle style = theme::Right({.Size = 34, .Ink = theme::kNavy});
    // Hint and typed text share one place, so the hint stands where the typing will begin.
    const Place line = Fill(24, 6, 24, 6);
    Label& hintLabel =
        theme::AddText(node, "Hint", line, std::move(hint), theme::Inked(theme::Sized(style, 28), Rgb(0x7D6B4B)));
    Label& typed = theme::AddText(node, "Typed", line, {}, style);
    Rect& caret = AddImage(node, "Caret", At({0, 0}, {3, 42}), {.Tint = theme::kNavy}).GetNode().Get<Rect>();

    auto& field = node.Add<engine::InputField>();
    node.Add<FieldLook>(field, frame, typed, hintLabel, caret);
    return node.Add<PersianInputField>(field, typed);
}

}  // namespace game
