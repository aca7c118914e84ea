// What rectangles show. None of it takes touches; a `Control` does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/frame.h"
#include "engine/ui/rect.h"

namespace engine {

/// Something drawn in its node's rectangle, while shown and enabled, under the node's children.
class Graphic : public Component {
public:
    /// `base` has the rectangle's size, place on the screen, mask and opacity filled in.
    virtual void Draw(FlatDraw base, std::vector<FlatDraw>& out) const = 0;
};

/// A coloured box or a picture; see `BoxStyle`.
class Image : public Graphic {
public:
    /// A picture that does not exist is a problem.
    explicit Image(BoxStyle style = {});

    BoxStyle Style;

    void SetPicture(const std::string& picture);
    /// Clamped to 0..1; has an effect when `Style.Fill` is not `Whole`.
    void SetFill(float amount) { Style.FillAmount = Clamp01(amount); }

    void Draw(FlatDraw base, std::vector<FlatDraw>& out) const override;
};

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float Size = 28;  ///< The font size in canvas units.
    Color Ink = kWhite;
    Align Horizontal = Align::Centre;
    VerticalAlign Vertical = VerticalAlign::Middle;
    float Outline = 0;
    Color OutlineColor = kBlack;
    float LineSpacing = 1.45f;  ///< From one baseline to the next, in font sizes.
    /// Breaks lines that are too long at blanks, starting from their right end as Persian is read.
    bool Wrap = false;
    float MinSize = 20;         ///< A text that does not fit shrinks down to this.
    bool PersianDigits = true;  ///< Draws 0-9 and the Arabic digits as Persian numerals.

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout;

/// A text, drawn character by character from left to right with no joining: Persian must come shaped and in visual
/// order. "\n" starts a new line below. A shown text that does not fit its rectangle even at `MinSize`, or has a
/// character that no font has, is a problem.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, TextStyle style = {});

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    TextStyle Style;
    /// For what the player or a service wrote: too long a text is cut, unknown characters are left out, and neither is
    /// a problem.
    bool Foreign = false;

    /// The room the text takes at its full size, when wrapped (if it wraps) to `width`.
    Vec2 Measure(float width = 1e9f) const;

    void Draw(FlatDraw base, std::vector<FlatDraw>& out) const override;

private:
    friend class Interface;

    void OnEnable() override;
    void OnDisable() override;
    const TextLayout& LayoutIn(Vec2 box) const;
    /// Reports what is wrong with the text, unless it was checked as it stands.
    void Check();

    std::string text_;
    mutable std::shared_ptr<const TextLayout> layout_;  ///< The last one made; null after a change of text.
    std::optional<TextStyle> checkedStyle_;
};

/// Pen strokes, in canvas units from the rectangle's centre.
class Strokes : public Graphic {
public:
    std::vector<std::vector<Vec2>> Lines;
    float Width = 4;
    Color Ink = kBlack;

    void Draw(FlatDraw base, std::vector<FlatDraw>& out) const override;
};

/// Each adds a child rectangle with that graphic.
Image& AddImage(Node& parent, std::string name, const Place& place, BoxStyle style);
Image& AddPicture(Node& parent, std::string name, const Place& place, const std::string& picture, Color tint = kWhite);
Label& AddLabel(Node& parent, std::string name, const Place& place, std::string text, TextStyle style = {});

}  // namespace engine
