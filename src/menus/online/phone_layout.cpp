/*
 * Builds the phone page: a handset with a display and a keypad on its screen, and the gifts window
 * that covers both. The buttons are wired to `Phone` and `GiftsWindow`, and these two work on the
 * labels and nodes made here. Parts are therefore created before the component that refers to
 * them, and `FetchGifts` comes last, since its constructor hides the finished page.
 */
#include "engine/audio/audio.h"
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/handset.h"
#include "menus/back_key.h"
#include "menus/online/fetch_gifts.h"
#include "menus/online/phone.h"

namespace game::QuorrGames {
namespace {

using theme::Role;

constexpr Vec2 kKeySize{122, 78};
constexpr float kDisplayHeight = 104;

// A key's place in the table decides where it stands on the pad; its character is what gets typed.
struct Key {
    char Character;
    const char* Name;
    const char* Letters;  ///< Under the digit, as on a real keypad.
};

// Row by row from the top, each row from the left.
constexpr Key kKeys[] = {
    {'1', "Key1", ""},     {'2', "Key2", "ABC"}, {'3', "Key3", "DEF"},  {'4', "Key4", "GHI"},
    {'5', "Key5", "JKL"},  {'6', "Key6", "MNO"}, {'7', "Key7", "PQRS"}, {'8', "Key8", "TUV"},
    {'9', "Key9", "WXYZ"}, {'*', "KeyStar", ""}, {'0', "Key0", "+"},    {'#', "KeyHash", ""},
};

/// A key of the pad, at column and row from the top left.
theme::PushButton& AddKey(Node& pad, const Key& key, int column, int row) {
    // `at` is the middle of the key's top edge. Columns are 134 apart with column 1 in the centre,
    // rows 88 apart: column 0 in row 2 gives (-134, -176), and taking off half the height puts the
    // key's centre at -215.
    const Vec2 at{(static_cast<float>(column) - 1) * (kKeySize.x + 12), -(kKeySize.y + 10) * static_cast<float>(row)};
    theme::PushButton& button =
        theme::AddButton(pad, key.Name, At(anchor::kTop, at - Vec2(0, kKeySize.y / 2), kKeySize), {}, {}, Role::Quiet);
    // The phone plays the key's sound itself, at a pitch that fits the digit, so the button must
    // stay silent.
    button.Sound.clear();
    // The lowest 26 units stay free for the letters, on keys without letters too, so that all
    // digits stand at the same height.
    theme::AddText(button.Face(), "Digit", Fill(0, 4, 0, 26), std::string(1, key.Character),
                   theme::Sized(theme::kNumber, 38));
    // An empty string, as for "1", "*" and "#", gets no label.
    if (*key.Letters)
        theme::AddText(button.Face(), "Letters", BottomBand(24, 6), key.Letters, theme::Sized(theme::kCaption, 20));
    return button;
}

Label& AddDisplay(Node& screen) {
    Node& well = theme::AddWell(screen, "Display", TopBand(kDisplayHeight - 16, 12, 16), 16);
    theme::AddIconText(well, "Hint", At(anchor::kTop, {0, -18}, {360, 26}), Text("online.phone.hint"), "ticket",
                       theme::kCaption);
    Label& text = theme::AddText(well, "Number", BottomBand(52, 6, 16), {}, theme::Sized(theme::kNumber, 42));
    text.Foreign = true;
    return text;
}

/// A view of the gifts window: an icon over a text, and room for a button below.
Node& AddView(Node& window, std::string name, const std::string& icon, Color tint, std::string text,
              Label** label = nullptr) {
    // Leaves 70 at the top for the heading and 100 at the bottom, where the close button takes up
    // 88.
    Node& view = AddRect(window, std::move(name), Fill(0, 70, 0, 100));
    theme::AddIcon(view, "Icon", At(anchor::kTop, {0, -80}, {120, 120}), icon, tint);
    engine::TextStyle style = theme::kParagraph;
    style.Vertical = engine::VerticalAlign::Top;
    Label& words = theme::AddText(view, "Text", Fill(20, 166, 20, 0), std::move(text), style);
    // Only a view whose words change later asks for its label.
    if (label) *label = &words;
    return view;
}

GiftSection& AddGiftSection(Node& window) {
    Node& section = AddRect(window, "Gift", Fill(0, 84, 0, 96));
    theme::AddRays(section, At(anchor::kTop, {0, -90}, {250, 250}));
    // The coin pile is what shows if the very first gift has a category without a look, since
    // `GiftSection` then leaves the picture alone.
    Image& picture = AddImage(section, "Picture", At(anchor::kTop, {0, -90}, {200, 150}),
                              {.Picture = theme::kCoinPilePicture, .Fit = engine::PictureFit::Contain});
    Label& name = theme::AddText(section, "Name", TopBand(52, 172, 20), {}, theme::Sized(theme::kTitle, 36));
    Label& reason = theme::AddText(section, "Reason", Fill(24, 228, 24, 92), {}, theme::kParagraph);
    reason.Foreign = true;
    // The section keeps a span over the categories, which is fine because that table lasts as long
    // as the program.
    auto& gift = section.Add<GiftSection>(GiftSection::Parts{picture, name, reason}, FetchGifts::Categories());
    theme::AddButton(section, "Collect", Inside(anchor::kBottom, {0, 4}, {300, 84}), Text("online.gifts.collect"),
                     "gift")
        .OnClick.Subscribe(gift, &GiftSection::CollectButton_Click);
    return gift;
}

GiftsWindow& AddGiftsWindow(Node& screen) {
    Node& window = AddImage(screen, "GiftsWindow", Fill(), {.Tint = theme::kNavy}).GetNode();
    window.Add<engine::Control>();
    theme::AddHeading(window, At(anchor::kTop, {0, -46}, {340, 64}), Text("online.gifts.title"), "gift", Role::Main);

    // The three views share one place; `GiftsWindow` switches them, so that one of them or the
    // gift shows at a time.
    Node& waiting = AddView(window, "Waiting", "icons/autorenew", theme::kTeal, Text("online.gifts.waiting"));
    engine::AddSpin(*waiting.FindChild("Icon"), engine::kForward, 1.4f).Unscaled = true;
    Label* errorText = nullptr;
    Node& error = AddView(window, "Error", "icons/wifi-off", theme::kCoral, {}, &errorText);
    Node& nothing = AddView(window, "NoGifts", "icons/emoticon-neutral", theme::kMist, Text("online.gifts.nothing"));
    GiftSection& section = AddGiftSection(window);

    Node& close = AddRect(window, "Closing", Inside(anchor::kBottom, {0, 8}, {260, 80}));
    // `errorText` is null until the error view has been added, so the component must be made after
    // it.
    auto& gifts = window.Add<GiftsWindow>(GiftsWindow::Parts{waiting, error, nothing, close, *errorText, section});
    // The retry button is a child of the error view and so appears and disappears with it. The
    // close button has its own node, because it goes with every outcome.
    theme::AddButton(error, "RetryGifts", Inside(anchor::kBottom, {0, 0}, {260, 80}), Text("online.gifts.retry"),
                     "refresh", Role::Second)
        .OnClick.Subscribe(gifts, &GiftsWindow::RetryButton_Click);
    theme::AddButton(close, "CloseGifts", Fill(), Text("online.gifts.close"), "close", Role::Quiet)
        .OnClick.Subscribe(gifts, &GiftsWindow::CloseButton_Click);
    // Stays hidden until a gift code is dialled.
    window.SetActive(false);
    return gifts;
}

}  // namespace

FetchGifts& BuildPhone(Node& parent) {
    // Ten below `kToast`, so that the waiting dialog of the menu, which has that order itself,
    // covers the phone.
    Node& canvas = AddCanvas(parent, "Phone", theme::order::kToast - 10);
    Node& root = AddRect(canvas, "PhonePage");
    theme::AddBackdrop(root, 0.5f);
    Node& hand = AddRect(root, "Hand", At({0, 0}, kHandsetSize));
    engine::AddEntrance(hand, {.SlideFrom = {0, -200}, .Seconds = 0.3f});
    const Handset handset = AddHandset(hand, "Handset", Fill());

    Label& number = AddDisplay(handset.Screen);
    Node& pad = AddRect(handset.Screen, "Pad", Fill(0, kDisplayHeight + 4, 0, 0));
    // Fills the handset's whole screen, display and keypad included.
    GiftsWindow& window = AddGiftsWindow(handset.Screen);
    auto& sound = root.Add<AudioSource>("effects/key");
    // The component lies on the page's root, so hiding the phone hides the backdrop and the close
    // button too.
    auto& phone = root.Add<Phone>(number, sound, window);

    for (int i = 0; i < std::ssize(kKeys); ++i) {
        const Key& key = kKeys[i];
        // Three keys to a row: index 10, the "0", lands in column 1 of row 3, below the "8". The
        // character is copied into the callback, while the phone is held by reference and must
        // outlive the button's clicks.
        AddKey(pad, key, i % 3, i / 3).OnClick.Subscribe(phone, [&phone, c = key.Character] {
            phone.KeypadButton_Click(c);
        });
    }
    // The centre of the tool row: 8 of margin and half a key's height make 47, so the buttons end
    // 8 above the pad's lower edge.
    const float bottom = 8 + kKeySize.y / 2;
    const auto addTool = [&pad, bottom](std::string name, float x, const char* icon, Role role) -> theme::PushButton& {
        return theme::AddButton(pad, std::move(name), At(anchor::kBottom, {x, bottom}, kKeySize), {}, icon, role);
    };
    // The tools use the spacing of the key columns: reset on the right, dial in the middle,
    // backspace on the left.
    addTool("ResetNumber", kKeySize.x + 12, "close-circle", Role::Quiet)
        .OnClick.Subscribe(phone, &Phone::ResetButton_Click);
    theme::PushButton& dial = addTool("Dial", 0, "phone", Role::Success);
    // `DialButton_Click` plays nothing itself, so the sound comes from the button.
    dial.Sound = "effects/dial";
    dial.OnClick.Subscribe(phone, &Phone::DialButton_Click);
    addTool("Backspace", -(kKeySize.x + 12), "backspace", Role::Quiet)
        .OnClick.Subscribe(phone, &Phone::BackSpaceButton_Click);

    // Beside the handset: 70 to the right of its edge and 60 below its top.
    theme::AddRoundButton(root, "ClosePhone", At({kHandsetSize.x / 2 + 70, kHandsetSize.y / 2 - 60}, theme::kRoundSize),
                          "close", Role::Danger)
        .OnClick.Subscribe(phone, &Phone::CloseButton_Click);
    // The back key takes the same way out as the close button, so the gifts window is closed then
    // too.
    root.Add<BackKey>([&phone] { phone.CloseButton_Click(); });
    // Must stay the last step, because the constructor hides the page.
    return root.Add<FetchGifts>(phone, window.Section());
}

}  // namespace game::QuorrGames
