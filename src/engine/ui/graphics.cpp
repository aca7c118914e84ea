/*
 * Turns what a rectangle shows into `FlatDraw` entries, which each `Draw` appends to `out` after
 * completing the `base` it was given. Text is laid out on demand: `LayoutIn` keeps the last layout
 * until the box, style or text differs, so drawing and checking share the work. Shown labels list
 * themselves with `Ui()`, whose `CheckLabels` calls `Check` on them.
 */
#include "engine/ui/graphics.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/pictures.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace engine {

Image::Image(BoxStyle style) : Style(std::move(style)) { Pictures().Check(Style.Picture); }

void Image::SetPicture(const std::string& picture) {
    if (picture == Style.Picture) return;
    Pictures().Check(picture);
    Style.Picture = picture;
}

void Image::Draw(FlatDraw base, std::vector<FlatDraw>& out) const {
    // A transparent `Tint` alone does not make the box invisible, since a bottom tint or an edge
    // may still show.
    const bool clear = Style.Tint.A <= 0 && !Style.BottomTint && Style.Edge <= 0;
    const bool empty = Style.Fill != FillMode::Whole && Style.FillAmount <= 0;
    if (clear || empty || base.Size.x <= 0 || base.Size.y <= 0) return;
    base.What = FlatDraw::Kind::Box;
    base.Style = Style;
    out.push_back(std::move(base));
}

Label::Label(std::string text, TextStyle style) : Style(style), text_(std::move(text)) {}

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // Neither cache knows the text: `layout_` is compared by format and `checkedStyle_` by style.
    // Both must go, or the old text would stay on the screen and the new one unchecked.
    layout_.reset();
    checkedStyle_.reset();
}

Vec2 Label::Measure(float width) const {
    TextFormat format(Style, {width, 1e9f}, false);
    // With the least size equal to the full size, the layout has no room to shrink the text.
    format.MinSize = format.Size;
    return LayOutText(text_, format).Extent;
}

void Label::Draw(FlatDraw base, std::vector<FlatDraw>& out) const {
    const TextLayout& layout = LayoutIn(base.Size);
    if (layout.Glyphs.empty()) return;
    base.What = FlatDraw::Kind::Text;
    base.Glyphs = layout.Glyphs;
    base.FontSize = layout.FontSize;
    base.Ink = Style.Ink;
    base.Stroke = Style.Outline;
    base.OutlineColor = Style.OutlineColor;
    out.push_back(std::move(base));
}

void Label::OnEnable() { Ui().shownLabels_.emplace_back(this); }

void Label::OnDisable() { std::erase(Ui().shownLabels_, Handle<Label>(this)); }

const TextLayout& Label::LayoutIn(Vec2 box) const {
    const TextFormat format(Style, box, Foreign);
    if (!layout_ || layout_->Format != format) layout_ = std::make_shared<TextLayout>(LayOutText(text_, format));
    return *layout_;
}

void Label::Check() {
    if (Foreign || checkedStyle_ == Style) return;
    // Set before the checks, so that a faulty label is reported once and not at every call, until
    // its text, its style or the canvas size changes.
    checkedStyle_ = Style;

    const Vec2 box = SizeOf(GetNode());
    const TextLayout& layout = LayoutIn(box);
    if (layout.Missing) {
        ReportProblem(fmt::format("{}: no font has U+{:04X}", GetNode().Path(), std::uint32_t{*layout.Missing}));
    }
    if (!layout.Fits) {
        ReportProblem(fmt::format("{}: the text \"{}\" needs {:.0f}x{:.0f} and overflows its box of {:.0f}x{:.0f}",
                                  GetNode().Path(), text_, layout.Extent.x, layout.Extent.y, box.x, box.y));
    }
}

void Strokes::Draw(FlatDraw base, std::vector<FlatDraw>& out) const {
    base.What = FlatDraw::Kind::Line;
    base.Ink = Ink;
    base.Stroke = Width;
    for (const std::vector<Vec2>& line : Lines) {
        if (line.empty()) continue;
        FlatDraw& draw = out.emplace_back(base);
        // Shifts from the centre to the corner: in a 100x60 rectangle the point (-10, 5) becomes
        // (40, 35).
        for (const Vec2& point : line) draw.Points.push_back(point + base.Size * 0.5f);
    }
}

Image& AddImage(Node& parent, std::string name, const Place& place, BoxStyle style) {
    return AddRect(parent, std::move(name), place).Add<Image>(std::move(style));
}

Image& AddPicture(Node& parent, std::string name, const Place& place, const std::string& picture, Color tint) {
    return AddImage(parent, std::move(name), place, {.Tint = tint, .Picture = picture});
}

Label& AddLabel(Node& parent, std::string name, const Place& place, std::string text, TextStyle style) {
    return AddRect(parent, std::move(name), place).Add<Label>(std::move(text), style);
}

}  // namespace engine
