/*
 * Builds the whole screen of the house video as a node tree and adds the HouseVideo component to
 * its canvas. Each helper takes the parent it attaches to, so nodes are made from the outside in.
 * What the component is given to work with goes into HouseVideo::Parts; the rest is only placed
 * and animated here.
 */
#include "foundation/services/house_video.h"
#include "foundation/text/texts.h"
#include "foundation/ui/cityscape.h"
#include "foundation/ui/theme.h"

namespace game {

HouseVideo& BuildHouseVideo(Node& parent, const std::string& logo, const std::string& bike) {
    Node& canvas = AddCanvas(parent, "HouseVideo", theme::order::kVideo);
    Node& card = AddRect(canvas, "Card");
    theme::AddWallpaper(card);

    Node& set = theme::AddPanel(card, "Set", At({0, -6}, {1080, 620}));
    Node& film = AddCityscape(AddRect(set, "Screen", Fill(20, 20, 20, 70)), 520);
    engine::AddPulse(AddPicture(film, "Logo", Inside(anchor::kTopLeft, {30, 16}, {360, 180}), logo).GetNode(), 1.05f);
    Node& rider = AddRect(film, "Rider", Inside(anchor::kBottom, {-110, 0}, {420, 280}));
    // The picture bobs up and down inside the rider while the next line sways the rider sideways,
    // so the two motions add up on separate nodes.
    engine::AddBob(AddPicture(rider, "Bike", Fill(), bike).GetNode(), {0, 5, 0}, 0.3f);
    engine::AddBob(rider, {-70, 0, 0}, 3);
    Node& bubble = theme::AddBubble(film, "Bubble", Inside(anchor::kRight, {40, 70}, {500, 110}), {0.14f, 0});
    Label& slogan =
        theme::AddText(bubble, "Slogan", Fill(18), {}, theme::Inked(theme::Sized(theme::kBody, 38), theme::kNavy));

    theme::AddHeading(set, At(anchor::kTop, {0, -4}, {380, 72}), Text("shell.video.title"), "television");
    theme::AddIconText(set, "Note", BottomBand(48, 12, 40), Text("shell.video.note"), "gift",
                       theme::Sized(theme::kBody, 26));
    // The radius is half of the 84 side, which rounds the square into a disc for the ring.
    Node& clock =
        AddImage(set, "Clock", At(anchor::kTopRight, {-18, -14}, {84, 84}), {.Tint = theme::kNavy, .Radius = 42})
            .GetNode();

    engine::AddEntrance(card, {.Pops = &set});
    // Braced initialisers run in the order written, so the ring joins the clock before the number
    // does.
    return canvas.Add<HouseVideo>(HouseVideo::Parts{
        .Card = card,
        .Slogan = slogan,
        .Ring = theme::AddRing(clock, "Ring", Fill(), theme::kYellow, 8),
        .SecondsLeft = theme::AddText(clock, "SecondsLeft", Fill(), {}, theme::kTitle),
        .Close = theme::AddRoundButton(set, "VideoClose", At(anchor::kTopLeft, {18, -14}, {76, 76}), "close",
                                       theme::Role::Danger),
    });
}

}  // namespace game
