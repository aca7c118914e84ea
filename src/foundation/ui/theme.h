// The look of every page, defined once. Each call adds a child to `parent` and returns what the behaviour needs; what
// it returns lives as long as that child. Texts come in display form, icons by their name in the icon font ("play").
//
//     const theme::Page page = theme::AddPage(canvas, "Repair", title, {.Size = {760, 480}, .Icon = "wrench"});
//     theme::AddText(page.Body, "Hint", TopBand(120), hint, theme::kParagraph);
//     theme::PushButton& go = theme::AddButton(page.Body, "Go", Inside(anchor::kBottom, {0, 0}, theme::kButtonSize),
//                                              label, "check");
//     go.OnClick.Subscribe(repair, &Repair::Accept);
//     page.Motion.SetBool("Show", true);
//
// House rules: pages read from the right; one yellow button to a page, and it lies to the right of the others; no text
// below 20 units and no touch target below 72; a text needs a box about 1.5 times its size high for each line.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/motions.h"
#include "engine/ui/controls.h"
#include "foundation/vocabulary.h"

namespace game {

// What every layout needs.
namespace anchor = engine::anchor;
using engine::AddCanvas;
using engine::AddImage;
using engine::AddPicture;
using engine::AddRect;
using engine::At;
using engine::BottomBand;
using engine::Fill;
using engine::Inside;
using engine::Place;
using engine::TopBand;

}  // namespace game

namespace game::theme {

// Colours

inline constexpr Color kNavy = Rgb(0x16324F);    ///< Panels, and text on cream, yellow and teal.
inline constexpr Color kDeep = Rgb(0x0C2036);    ///< What is sunk into a panel; outlines.
inline constexpr Color kSlate = Rgb(0x2A5078);   ///< What is raised from a panel.
inline constexpr Color kCream = Rgb(0xFFF4DE);   ///< Text on navy, red and green.
inline constexpr Color kMist = Rgb(0xA9C2D9);    ///< Text of second rank on navy.
inline constexpr Color kYellow = Rgb(0xFFC21A);  ///< The main action, coins.
inline constexpr Color kTeal = Rgb(0x2EC4B6);    ///< The second action, selection.
inline constexpr Color kRed = Rgb(0xC62F2F);     ///< Danger, fines.
inline constexpr Color kGreen = Rgb(0x257A3E);   ///< Success.
inline constexpr Color kCoral = Rgb(0xFF7B6B);   ///< Bad news as text or a bar on navy, where `kRed` is too dark.
inline constexpr Color kLime = Rgb(0x7BDC6E);    ///< Good news likewise.

/// What a button, badge or heading stands for; it decides the colour and the ink on it.
enum class Role { Main, Second, Danger, Success, Quiet };
Color ColorOf(Role role);
Color InkOn(Role role);

/// Orders of canvases, from back to front. A scene's own canvases stay below `kCoinBoard`.
namespace order {
inline constexpr int kScene = 0;
inline constexpr int kScenePage = 20;  ///< What a scene lays over its own display.
inline constexpr int kCoinBoard = 100;
inline constexpr int kItemPage = 200;  ///< Lasting pages: the coin store, an item's page.
inline constexpr int kToast = 250;
inline constexpr int kDialog = 300;
inline constexpr int kVideo = 400;
inline constexpr int kBlackPage = 500;
inline constexpr int kNotice = 550;  ///< What the player must see whatever is shown, the loading page included.
inline constexpr int kDebug = 600;
}  // namespace order

// Text

inline constexpr engine::TextStyle kTitle{.Size = 40, .Ink = kCream};
inline constexpr engine::TextStyle kBody{.Size = 28, .Ink = kCream};
inline constexpr engine::TextStyle kParagraph{.Size = 28, .Ink = kCream, .Wrap = true};
inline constexpr engine::TextStyle kCaption{.Size = 22, .Ink = kMist};
inline constexpr engine::TextStyle kNumber{.Size = 36, .Ink = kYellow};
/// With an outline, to be read over the 3D scene.
inline constexpr engine::TextStyle kOverScene{.Size = 32, .Ink = kCream, .Outline = 3, .OutlineColor = kDeep};
inline constexpr engine::TextStyle kShout{.Size = 64, .Ink = kYellow, .Outline = 5, .OutlineColor = kDeep};

/// Variants of a style: `Right(Inked(kBody, kNavy))`.
constexpr engine::TextStyle Sized(engine::TextStyle style, float size) { return style.Size = size, style; }
constexpr engine::TextStyle Inked(engine::TextStyle style, Color ink) { return style.Ink = ink, style; }
constexpr engine::TextStyle Right(engine::TextStyle style) { return style.Horizontal = engine::Align::Right, style; }
constexpr engine::TextStyle Left(engine::TextStyle style) { return style.Horizontal = engine::Align::Left, style; }

Label& AddText(Node& parent, std::string name, const Place& place, std::string text,
               const engine::TextStyle& style = kBody);
Image& AddIcon(Node& parent, std::string name, const Place& place, const std::string& icon, Color tint = kCream);

// Placing. Index 0 is the rightmost, and in a grid the top right.

/// One of `count` rectangles in a row whose middle lies at `centre` from the parent's point `from`.
Place InRow(int index, int count, Vec2 size, float gap = 20, Vec2 centre = {0, 0}, Vec2 from = anchor::kCentre);
/// One of `count` rectangles in a column, from the top down.
Place InColumn(int index, int count, Vec2 size, float gap = 16, Vec2 centre = {0, 0}, Vec2 from = anchor::kCentre);
/// A cell of a grid that is centred in the parent's width and hangs `fromTop` below its top.
Place InGrid(int index, int columns, Vec2 size, Vec2 gap = {16, 16}, float fromTop = 0);
/// One of `count` equal shares of the parent's width, at its whole height.
Place Share(int index, int count, float gap = 12);

// Surfaces. Each returns the node to put things on.

/// A navy panel with a rim and a shadow.
Node& AddPanel(Node& parent, std::string name, const Place& place);
/// A darker hollow in a panel: the ground of a list or a figure.
Node& AddWell(Node& parent, std::string name, const Place& place, float radius = 20);
/// A see-through dark pill that carries a read-out over the 3D scene.
Node& AddPlate(Node& parent, std::string name, const Place& place, float radius = 100);
/// A cream sheet; write on it in navy.
Node& AddPaper(Node& parent, std::string name, const Place& place);
/// A cream speech bubble whose tail leaves it at `tail`, the middle of a side such as `anchor::kRight`.
Node& AddBubble(Node& parent, std::string name, const Place& place, Vec2 tail);
/// Dims all that lies beneath and keeps touches from it.
Node& AddBackdrop(Node& parent, float darkness = 0.66f);
/// An opaque, patterned ground for a page with no 3D scene behind it. It keeps touches from what lies beneath.
Node& AddWallpaper(Node& parent);
/// A soft shadow under the whole of `node`; add it before the node's other children.
void AddShadow(Node& node, float radius);
/// Slowly turning rays, to stand behind a prize.
Node& AddRays(Node& parent, const Place& place, Color tint = kYellow);
/// A strip of tile pattern.
Image& AddTileBand(Node& parent, const Place& place);
/// A title on a tiled plaque; 76 high suits it.
Label& AddHeading(Node& parent, const Place& place, std::string title, const std::string& icon = {},
                  Role role = Role::Second);
/// A picture in a round frame. Returns the picture.
Image& AddPortrait(Node& parent, std::string name, const Place& place, const std::string& picture,
                   Color ground = kTeal);

// Buttons

inline constexpr Vec2 kButtonSize{260, 84};
inline constexpr Vec2 kRoundSize{84, 84};

/// A thick button on a darker lip. It sinks and clicks when pressed, and is grey while not `Interactable`.
class PushButton : public Button {
public:
    PushButton(Role role, float radius, std::string text, const std::string& icon);

    void SetText(std::string text);
    /// An icon's name, or with a "/" in it a picture in its own colours (`kCoinPicture`). Empty for none.
    void SetIcon(const std::string& icon);
    void SetRole(Role role) { role_ = role; }
    /// Makes `key` its shortcut and shows that key on its corner.
    PushButton& WithKey(engine::Key key);

    /// The part that sinks; put badges and further pictures on it.
    Node& Face() const;
    Label& Caption() const { return *label_; }

    std::string Sound = "effects/click";  ///< Empty for a silent button.

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Paint();

    Role role_;
    Image* lip_;
    Image* face_;
    Image* icon_;
    Label* label_;
    bool iconIsPicture_ = false;
    float sunk_ = 0;  ///< From 0 at rest to 1 pressed.
};

/// The icon stands to the right of the text; text and icon grow with the button's height.
PushButton& AddButton(Node& parent, std::string name, const Place& place, std::string text,
                      const std::string& icon = {}, Role role = Role::Main);
/// A disc with an icon, and optionally a caption below it.
PushButton& AddRoundButton(Node& parent, std::string name, const Place& place, const std::string& icon,
                           Role role = Role::Second, std::string caption = {});
/// Makes any rectangle a button that shrinks a little and clicks when pressed.
Button& MakeTappable(Node& node);

/// A raised tile of a list or grid; put its contents on its node.
class Card : public Component {
public:
    Card();

    /// A selected card has a bright teal frame.
    void SetSelected(bool selected);
    /// Makes it a button, known to scripts by the card's name.
    Button& Tappable();

private:
    Image* face_;
};
Card& AddCard(Node& parent, std::string name, const Place& place);

// Pages

struct PageOptions {
    Vec2 Size{820, 520};  ///< Of the panel; at most 1200×620, since the heading stands above it.
    std::string Icon;
    Role Heading = Role::Second;
    std::string CloseName;  ///< When given, a close button of this name stands on the top left corner.
    /// False: the page follows the animator's bool "Show". True: it pops in by itself whenever its node is shown.
    bool ShowsItself = false;
    std::function<void()> OnShown;
    std::function<void()> OnHidden;
};

struct Page {
    Node& Root;   ///< Covers the screen; the place for the page's behaviour.
    Node& Panel;  ///< For what should stand on the panel's rim.
    Node& Body;   ///< The panel less its heading and margins: 64 narrower and 88 lower.
    Animator& Motion;
    Label* Title;       ///< Null without a title.
    PushButton* Close;  ///< Null without `CloseName`. It does nothing by itself.
};

/// A modal page: a blocking backdrop and a panel that pops in under its heading. An empty title leaves the heading out.
Page AddPage(Node& parent, std::string name, std::string title, PageOptions options = {});

// Read-outs

inline constexpr const char* kCoinPicture = "theme/coin";
inline constexpr const char* kCoinPilePicture = "theme/coin_pile";
inline constexpr const char* kStarPicture = "theme/star";

/// A text with an icon on its right, the two kept together however the text changes. `icon` as for a button.
Label& AddIconText(Node& parent, std::string name, const Place& place, std::string text, const std::string& icon,
                   const engine::TextStyle& style = kBody);
/// An amount beside a coin, on a dark pill; 48 high suits it. Returns the amount's label. The pill is its node's
/// parent.
Label& AddPrice(Node& parent, std::string name, const Place& place, std::string amount = {});
/// A small coloured pill: a count, "new", a discount. Hiding the label's node hides all of it.
Label& AddBadge(Node& parent, std::string name, const Place& place, std::string text, Role role = Role::Danger);
/// A caption on the right and a value on the left, in a hollow. Returns the value's label.
Label& AddStatRow(Node& parent, std::string name, const Place& place, std::string caption,
                  const std::string& icon = {});

/// A bar that fills from the right; 24 high suits it. `SetValue` takes 0 to 1 unless `Min` and `Max` are changed.
Slider& AddBar(Node& parent, std::string name, const Place& place, Color color = kTeal);
void SetBarColor(Slider& bar, Color color);
/// A ring that `SetFill` fills clockwise, on a dark track.
Image& AddRing(Node& parent, std::string name, const Place& place, Color color = kYellow, float width = 12);

// Choices

/// Give it a height of 72: the track is thinner than what takes the touch.
Slider& AddSlider(Node& parent, std::string name, const Place& place, float min = 0, float max = 1);
/// An on/off switch; 120×72 suits it.
engine::Toggle& AddToggle(Node& parent, std::string name, const Place& place, bool on = false);

struct Tab {
    std::string Name;  ///< Of its button.
    std::string Text;
    std::string Icon;
};

/// A row of buttons of which one is lit. The first is the rightmost, and lit at the start.
class TabBar : public Component {
public:
    explicit TabBar(const std::vector<Tab>& tabs);

    /// Lights that tab and raises nothing.
    void Select(int index);
    int Selected() const { return selected_; }
    PushButton& At(int index) const { return *buttons_.at(index); }

    /// The player pressed a tab, which is lit by then.
    Event<int> OnSelected;

private:
    std::vector<PushButton*> buttons_;
    int selected_ = 0;
};
TabBar& AddTabs(Node& parent, std::string name, const Place& place, const std::vector<Tab>& tabs);

/// Equal cells that scroll: downwards in `lanes` columns, or leftwards in `lanes` rows.
class ScrollList : public Component {
public:
    using Axis = engine::ScrollView::Axis;
    ScrollList(Axis axis, Vec2 cellSize, int lanes, float gap);

    /// Makes room for one more cell and gives its place: `AddCard(list.Content(), name, list.NextPlace())`.
    Place NextPlace();
    Node& Content() const { return content_->GetNode(); }
    engine::ScrollView& View() const { return *view_; }
    /// Destroys every cell.
    void Clear();

private:
    void LateUpdate() override;

    Axis axis_;
    Vec2 cellSize_;
    int lanes_;
    float gap_;
    int count_ = 0;
    Rect* content_;
    engine::ScrollView* view_;
    Rect* thumb_;
};
ScrollList& AddScrollList(Node& parent, std::string name, const Place& place, ScrollList::Axis axis, Vec2 cellSize,
                          int lanes = 1, float gap = 14);

}  // namespace game::theme
