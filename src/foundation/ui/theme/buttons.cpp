/*
 * Builds the theme's pressable surfaces: buttons on a lip, tappable rectangles, cards and rows of
 * tabs. The Add functions place a rectangle first and then attach the component, which creates its
 * own child images. In a PushButton, the role, the press and Interactable are plain state that
 * LateUpdate turns into colours and a face position. A TabBar is made of such buttons and lights
 * one by changing their roles, while a Card takes on the simpler shrinking button when asked to be
 * tappable.
 */
#include <algorithm>

#include "engine/audio/audio.h"
#include "foundation/ui/theme/parts.h"

namespace game::theme {
namespace {

using engine::Key;

constexpr float kLipDepth = 8;
// Sinking goes by updates and not by elapsed time: 0, 0.34, 0.68, 1, so a full press or release
// takes three of them.
constexpr float kSinkPerStep = 0.34f;
constexpr Color kGrey = Rgb(0x7C8896);
constexpr Color kGreyInk = Rgb(0x3F4955);

/// Shrinks its node while a finger is on the button.
class Squeeze : public Component {
public:
    explicit Squeeze(Button& button) : button_(button) {}

private:
    void LateUpdate() override {
        // Fully pressed, the node stands at 0.95 of its size. The last step back to 0 still
        // differs from the stored depth, so it writes a scale of exactly 1 before the writing
        // stops.
        const float depth = engine::MoveTowards(depth_, button_.IsPressed() ? 1 : 0, kSinkPerStep);
        // At rest the scale is left to whoever else animates the node.
        if (depth != depth_) GetNode().SetLocalScale(1 - 0.05f * depth);
        depth_ = depth;
    }

    Button& button_;
    float depth_ = 0;
};

const char* ArrowIcon(Key key) {
    switch (key) {
        case Key::Up: return "arrow-up-bold";
        case Key::Down: return "arrow-down-bold";
        case Key::Left: return "arrow-left-bold";
        case Key::Right: return "arrow-right-bold";
        default: return nullptr;
    }
}

}  // namespace

// The node needs its final place before this component is added, because text size and margin are
// measured once, here. SetIcon paints, so the lip, face, label and icon must all exist before it
// is called.
PushButton::PushButton(Role role, float radius, std::string text, const std::string& icon) : role_(role) {
    Node& node = GetNode();
    // The lip takes 8 from the face's height, so a disc gives up 4 on either side: a box of 84 by
    // 84 gets a face of 76 by 76.
    const float side = radius == kRound ? kLipDepth / 2 : 0;  // Keeps a disc as wide as it is high.
    AddImage(node, "Shadow", Fill(side - 5, 4, side - 5, -9),
             {.Tint = engine::kBlack.WithAlpha(0.38f), .Radius = radius + 5, .Softness = 10});
    lip_ = &AddImage(node, "Lip", Fill(side, kLipDepth, side, 0), {.Radius = radius});
    // The face fills a parent of its own, so its rest position is simply zero and sinking need not
    // know the layout.
    face_ = &AddImage(AddRect(node, "Rest", Fill(side, 0, side, kLipDepth)), "Face", Fill(), {.Radius = radius});

    // A button of 260 by 84 has a face 76 high, which gives text of 30.4 and a margin of 14.
    const Vec2 size = Face().Get<Rect>().ActualSize();
    const float margin = std::min(14.0f, size.x * 0.08f);
    label_ = &AddText(AddRect(Face(), "Content", Fill(margin, 0, margin, 0)), "Text", Fill(), std::move(text),
                      Sized(kBody, std::clamp(size.y * 0.4f, 22.0f, 46.0f)));
    icon_ = &AddImage(label_->GetNode(), "Icon", {}, {});
    SetIcon(icon);
    // The icon's share is settled by whether there is a text at this moment; a later SetText does
    // not change it.
    label_->GetNode().Add<IconBeside>(*label_, *icon_, label_->Text().empty() ? 0.64f : 0.54f);

    // Sound is looked up at the press, so it can still be changed after construction, as TabBar
    // does.
    OnDown.Subscribe(*this, [this] {
        if (!Sound.empty()) engine::PlaySound(Sound);
    });
}

void PushButton::SetText(std::string text) { label_->SetText(std::move(text)); }

void PushButton::SetIcon(const std::string& icon) {
    icon_->SetPicture(PictureOf(icon));
    iconIsPicture_ = IsPicture(icon);
    Paint();
}

PushButton& PushButton::WithKey(Key key) {
    Shortcut = key;
    const char* arrow = ArrowIcon(key);
    const std::string name = engine::KeyName(key);
    // Arrows and one-character names get a square cap of 34, and a name of five characters gets 16
    // + 55 = 71. Each call adds another cap, so call this once per button.
    const float width = arrow || name.size() == 1 ? 34 : 16 + 11.0f * name.size();
    Node& cap = AddImage(Face(), "Key", At(anchor::kTopLeft, {12, -4}, {width, 34}),
                         {.Tint = kDeep, .Radius = 9, .Edge = 2, .EdgeColor = kMist})
                    .GetNode();
    if (arrow) {
        AddIcon(cap, "Arrow", Fill(5), arrow);
    } else {
        AddText(cap, "Name", Fill(), name, {.Size = 20, .Ink = kCream, .PersianDigits = false});
    }
    return *this;
}

Node& PushButton::Face() const { return face_->GetNode(); }

void PushButton::OnEnable() {
    // Without this reset, a button hidden in mid-press would come back still sunk.
    sunk_ = 0;
    Face().SetLocalPosition(Vec3(0));
    Paint();
}

void PushButton::LateUpdate() {
    const float sunk = engine::MoveTowards(sunk_, IsPressed() ? 1 : 0, kSinkPerStep);
    // At full depth the face drops by 6 of the lip's 8, so a strip of 2 stays visible.
    if (sunk != sunk_) Face().SetLocalPosition({0, -sunk * (kLipDepth - 2), 0});
    sunk_ = sunk;
    // Painting at every update is what makes a new role or a changed Interactable show, since
    // SetRole merely stores its value.
    Paint();
}

void PushButton::Paint() {
    const Color color = Interactable ? ColorOf(role_) : kGrey;
    const Color ink = Interactable ? InkOn(role_) : kGreyInk;
    // Glossy supplies a whole new style, so the radius has to be carried over from the present
    // one.
    face_->Style = Glossy(color.Shaded(1 - 0.1f * sunk_), face_->Style.Radius);
    // Plainly darkened yellow turns olive; its lip leans to orange instead.
    lip_->Style.Tint = color == kYellow ? Rgb(0xC47A08) : color.Shaded(0.6f);
    label_->Style.Ink = ink;
    // Grey ink would discolour a picture, so a disabled one is shown at half opacity instead.
    icon_->Style.Tint = iconIsPicture_ ? engine::kWhite.WithAlpha(Interactable ? 1 : 0.5f) : ink;
}

PushButton& AddButton(Node& parent, std::string name, const Place& place, std::string text, const std::string& icon,
                      Role role) {
    return AddRect(parent, std::move(name), place).Add<PushButton>(role, 22.0f, std::move(text), icon);
}

PushButton& AddRoundButton(Node& parent, std::string name, const Place& place, const std::string& icon, Role role,
                           std::string caption) {
    Node& node = AddRect(parent, std::move(name), place);
    auto& button = node.Add<PushButton>(role, kRound, std::string(), icon);
    if (!caption.empty()) {
        // The caption hangs on the button's node and not on its face, so it stays put while the
        // disc sinks.
        AddText(node, "Caption", BottomBand(36, -38, -40), std::move(caption), Sized(kOverScene, 22));
    }
    return button;
}

Button& MakeTappable(Node& node) {
    auto& button = node.Add<Button>();
    node.Add<Squeeze>(button);
    // Not at the press, which in a list may be the start of a drag.
    button.OnClick.Subscribe(button, [] { engine::PlaySound("effects/click"); });
    return button;
}

Card::Card() {
    AddImage(GetNode(), "Lip", Fill(0, 5, 0, -5), {.Tint = Rgb(0x081626, 0.7f), .Radius = 20});
    face_ = &AddImage(GetNode(), "Face", Fill(), {});
    // The face was added without a style and gets its first one here.
    SetSelected(false);
}

void Card::SetSelected(bool selected) {
    face_->Style = {.Tint = selected ? Rgb(0x2B7A92) : Rgb(0x33608D),
                    .BottomTint = selected ? Rgb(0x1F5673) : Rgb(0x254970),
                    .Radius = 20,
                    .Edge = selected ? 5.0f : 2.0f,
                    .EdgeColor = selected ? Lighter(kTeal, 0.15f) : Rgb(0x4A7CAA)};
}

Button& Card::Tappable() {
    // Reusing a button already on the node keeps repeated calls from adding a second Button and
    // Squeeze.
    Button* button = GetNode().Find<Button>();
    return button ? *button : MakeTappable(GetNode());
}

Card& AddCard(Node& parent, std::string name, const Place& place) {
    return AddRect(parent, std::move(name), place).Add<Card>();
}

TabBar::TabBar(const std::vector<Tab>& tabs) {
    const int count = static_cast<int>(tabs.size());
    for (int i = 0; i < count; ++i) {
        PushButton& button = AddButton(GetNode(), tabs[i].Name, Share(i, count), tabs[i].Text, tabs[i].Icon);
        button.Sound = "effects/tap";
        button.OnClick.Subscribe(*this, [this, i] {
            // Selecting comes first, so that subscribers already find the new index in Selected.
            Select(i);
            OnSelected.Raise(i);
        });
        buttons_.push_back(&button);
    }
    Select(0);
}

// An index outside the row lights no tab, yet Selected returns it. The new roles become visible
// when the buttons next paint.
void TabBar::Select(int index) {
    selected_ = index;
    for (int i = 0; i < std::ssize(buttons_); ++i) buttons_[i]->SetRole(i == index ? Role::Second : Role::Quiet);
}

TabBar& AddTabs(Node& parent, std::string name, const Place& place, const std::vector<Tab>& tabs) {
    return AddRect(parent, std::move(name), place).Add<TabBar>(tabs);
}

}  // namespace game::theme
