/*
 * Lays out an advert and returns it with its texts and photo still blank, for `AgahiButton::Init`
 * to fill. Sizes are in the page's own units, which are enlarged by `kPageScale` in print.
 * Children added later lie over earlier ones, so the pen's circle comes after the photo and the
 * sold stamp after both.
 */
#include "economy/market/newspaper/agahi_button.h"
#include "economy/market/newspaper/newsprint.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

using namespace newsprint;

// About 14.3 units, which the page's scale of 1.4 brings back to 20.
constexpr float kSmallPrint = 20 / kPageScale;

engine::TextStyle Shrinking(engine::TextStyle style) {
    // `Type` lets a size of 21 shrink only to 20; this lower limit gives long headlines and prices
    // more room to fit.
    style.MinSize = kSmallPrint;
    return style;
}

Node& AddSoldStamp(Node& advert) {
    // The veil is the parent of the whole stamp, so switching this one node shows or hides
    // everything. The inset of 2 leaves the box's edge of 1.8 uncovered.
    Node& veil = AddImage(advert, "Sold", Fill(2), {.Tint = kPaper.WithAlpha(0.66f)}).GetNode();
    Node& stamp = AddImage(veil, "Stamp", At({0, 6}, {220, 62}),
                           {.Tint = kPaper.WithAlpha(0.85f), .Radius = 8, .Edge = 4, .EdgeColor = kRedInk})
                      .GetNode();
    theme::AddText(stamp, "Words", Fill(6), Text("market.advert.sold"), Type(32, kRedInk));
    stamp.SetLocalEuler({0, 0, 12});
    return veil;
}

}  // namespace

AgahiButton& AddAgahiButton(Node& page, std::string name, const Place& place) {
    Node& advert = AddRect(page, std::move(name), place);
    AddImage(advert, "Box", Fill(), {.Tint = Rgb(0xFBF5E4), .Edge = 1.8f, .EdgeColor = kInk});

    Node& head = AddImage(advert, "Head", TopBand(31), {.Tint = kInk}).GetNode();
    Label& title = theme::AddText(head, "Title", Fill(6, 0, 6, 0), {}, Shrinking(Type(21, kPaper)));

    // The frame and the pen's circle share this place, so that the circle stays around the photo
    // if it is moved.
    const Place photoPlace = Inside(anchor::kTopRight, {6, 35}, {160, 96});
    Node& frame =
        AddImage(advert, "Frame", photoPlace, {.Picture = "market/photo_ground", .Fit = engine::PictureFit::Stretch})
            .GetNode();
    Image& photo = AddImage(frame, "Photo", At({0, -1}, {138, 92}), {.Tint = Rgb(0xF2E6D0)});

    Node& tag = AddImage(advert, "Tag", Inside(anchor::kTopLeft, {6, 35}, {130, 66}), {.Tint = kHighlight}).GetNode();
    Label& price = theme::AddText(tag, "Price", Fill(3), {}, Shrinking(Type(19)));
    theme::AddIconText(advert, "Invitation", Inside(anchor::kTopLeft, {6, 104}, {130, 27}), Text("market.advert.visit"),
                       "magnify", {.Size = 15, .Ink = kRedInk, .MinSize = kSmallPrint});
    // In an advert 191 high this band starts at 191 - 3 - 57 = 131, exactly where the photo (35 +
    // 96) and the invitation (104 + 27) end.
    Label& description = theme::AddText(advert, "Description", BottomBand(57, 3, 6), {}, Shrinking(Type(15)));

    // Two nodes keep two jobs apart: `Init` turns this one, while the circle inside it is switched
    // on and off.
    Node& underCircle = AddRect(advert, "UnderCircle", photoPlace);
    Node& circle = AddPicture(underCircle, "Circle", At({-4, 0}, {186, 130}), "market/pen_circle").GetNode();
    // Braced arguments are evaluated from left to right, so the stamp is added here, after the
    // circle.
    return advert.Add<AgahiButton>(AgahiButton::Parts{theme::MakeTappable(advert), photo, title, description, price,
                                                      AddSoldStamp(advert), circle, underCircle});
}

}  // namespace game
