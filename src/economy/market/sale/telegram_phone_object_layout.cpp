/*
 * Builds the phone with its chat and the buyer's card, and the two clips that bring them in and
 * out. AddMotion moves the whole hand and fades the card, and calls back into TelegramPhoneObject
 * when each clip ends; AddChat fills the screen around the time line. The photos start with a
 * default picture and the labels for the deal are empty, because the component writes them when it
 * is shown.
 */
#include "economy/market/sale/telegram_phone_object.h"
#include "economy/market/sale/telegram_time_line.h"
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/handset.h"

namespace game {
namespace {

using engine::Clip;
using engine::Ease;

constexpr float kHeaderHeight = 80;
constexpr float kFooterHeight = 56;

/// The phone rises, and the buyer is seen typing for a moment before the opening counts as over.
Animator& AddMotion(Node& root, Node& hand, Node& card) {
    constexpr Vec3 kPocket{0, -900, 0};
    constexpr float kRise = 0.45f, kOpening = 1.2f, kClosing = 0.35f;
    auto& animator = root.Add<Animator>();
    // The rise ends at 0.45 seconds but OnShoedPhone waits until 1.2, which leaves 0.75 for the
    // typing status.
    animator.AddState("Opening", Clip::Once(kOpening)
                                     .Move(hand, {{0, kPocket}, {kRise, Vec3(0), Ease::Overshoot}})
                                     .Turn(hand, {{0, {0, 0, -16}}, {kRise, Vec3(0), Ease::Out}})
                                     .Fade(card, {{0.25f, 0}, {0.6f, 1}})
                                     .Event(kOpening, [&root] { root.Get<TelegramPhoneObject>().OnShoedPhone(); }));
    animator.AddState("Closing", Clip::Once(kClosing)
                                     .Move(hand, {{0, Vec3(0)}, {kClosing, kPocket, Ease::In}})
                                     .Fade(card, {{0, 1}, {0.2f, 0}})
                                     .Event(kClosing, [&root] { root.Get<TelegramPhoneObject>().OnEndAnimation(); }));
    // Opening plays once and stays the current state, so this transition serves however long the
    // phone has been open.
    animator.AddTransition("Opening", "Closing").OnTrigger("Hide");
    return animator;
}

TelegramTimeLine& AddChat(Node& screen) {
    AddImage(screen, "Ground", Fill(), {.Tint = Rgb(0xF6E3BC), .BottomTint = Rgb(0xEFCF9E)});
    AddImage(screen, "Pattern", Fill(), {.Picture = "market/chat_pattern", .Fit = engine::PictureFit::Cover});
    // Cut by the heights of the two bars, so messages scroll between header and footer and not
    // beneath them.
    auto& timeLine = AddRect(screen, "TimeLine", Fill(0, kHeaderHeight, 0, kFooterHeight)).Add<TelegramTimeLine>();

    Node& footer = AddImage(screen, "Footer", BottomBand(kFooterHeight), {.Tint = theme::kNavy}).GetNode();
    theme::AddIconText(footer, "Brand", Fill(), Text("market.chat.app"), "comment-text", theme::kCaption);
    return timeLine;
}

}  // namespace

TelegramPhoneObject& BuildTelegramPhoneObject(Node& parent) {
    Node& root = AddRect(parent, "Phone");
    root.SetActive(false);

    // Spans -592 to -272 from the middle; the answer buttons stand at +432, the mirror of this
    // place.
    Node& card = theme::AddPanel(root, "Deal", At({-432, -30}, {320, 500}));
    Image& bigPhoto = theme::AddPortrait(card, "Buyer", At(anchor::kTop, {0, -30}, {200, 200}), "market/buyer_0");
    theme::AddBadge(card, "Role", At(anchor::kTop, {0, -132}, {140, 38}), Text("market.chat.buyer"), theme::Role::Main);
    Node& well = theme::AddWell(card, "Bike", TopBand(208, 164, 22));
    Image& bike = AddImage(well, "Picture", TopBand(164, 2), {});
    Label& bikeName = theme::AddText(well, "Name", BottomBand(42, 4), {}, theme::Sized(theme::kBody, 26));
    // The well ends 164 + 208 = 372 below the card's top and this begins at 500 - 84 - 36 = 380,
    // just above the price.
    theme::AddText(card, "Caption", BottomBand(36, 84), Text("market.chat.on_table"), theme::kCaption);
    Label& price = theme::AddPrice(card, "Price", BottomBand(58, 24, 36));

    // AddMotion moves and turns this node, while ShakePhone turns the handset's body inside it, so
    // a shake does not disturb the slide.
    Node& hand = AddRect(root, "Hand", At({0, 0}, kHandsetSize));
    const Handset phone = AddHandset(hand, "Handset", Fill());
    TelegramTimeLine& timeLine = AddChat(phone.Screen);
    Node& header = AddImage(phone.Screen, "Header", TopBand(kHeaderHeight), {.Tint = theme::kNavy}).GetNode();
    AddImage(header, "Line", BottomBand(4), {.Tint = theme::kTeal});
    Image& photo = theme::AddPortrait(header, "Photo", Inside(anchor::kRight, {12, 2}, {66, 66}), "market/buyer_0");
    Label& name = theme::AddText(header, "Name", Fill(12, 2, 90, 38), {}, theme::Right(theme::kBody));
    Label& status =
        theme::AddText(header, "Status", Fill(12, 42, 90, 8), {}, theme::Right({.Size = 20, .Ink = theme::kTeal}));

    // The order must match Parts: two images or two labels exchanged have the same type and would
    // still compile.
    return root.Add<TelegramPhoneObject>(TelegramPhoneObject::Parts{AddMotion(root, hand, card), timeLine,
                                                                    phone.Body.Add<ShakePhone>(), photo, bigPhoto, name,
                                                                    status, bike, bikeName, price});
}

}  // namespace game
