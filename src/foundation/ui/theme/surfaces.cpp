/*
 * Builds the surfaces of the interface as small trees of nodes, from plain shadows up to whole
 * pages. The raised ones go through `AddSlab`, which lays down a shadow, a lip and a face in that
 * order; callers then add their content over the face. What comes back is the part a caller goes
 * on with, such as the slab to fill or the picture to change. `AddPage` puts the others together,
 * from the backdrop up to the close button.
 */
#include <algorithm>

#include "foundation/ui/theme/parts.h"

namespace game::theme {
namespace {

using engine::kBlack;
using engine::kClear;
using engine::kWhite;
using engine::PictureFit;

constexpr float kPanelRadius = 30;
constexpr float kHeadingHeight = 76;
constexpr const char* kLattice = "theme/lattice";

/// A box with a shadow, standing on a darker lip.
Node& AddSlab(Node& parent, std::string name, const Place& place, const engine::BoxStyle& face, Color lip) {
    Node& slab = AddRect(parent, std::move(name), place);
    AddShadow(slab, face.Radius);
    // The lip has the face's size but lies 7 units lower, so a strip of it shows along the bottom.
    // It must come before the face, which covers the rest.
    AddImage(slab, "Lip", Fill(0, 7, 0, -7), {.Tint = lip, .Radius = face.Radius});
    AddImage(slab, "Face", Fill(), face);
    return slab;
}

/// Rows of lattice that cover `height` canvas units downwards from the parent's top.
void AddLattice(Node& parent, float height, float cell, Color tint) {
    // `cell` must be above 0, or the loop would not end. A height that is no multiple of it gets a
    // last row that hangs over.
    for (float top = 0; top < height; top += cell) {
        AddImage(parent, "Lattice", TopBand(cell, top), {.Tint = tint, .Picture = kLattice, .Fit = PictureFit::Tile});
    }
}

}  // namespace

Color ColorOf(Role role) {
    switch (role) {
        case Role::Main: return kYellow;
        case Role::Second: return kTeal;
        case Role::Danger: return kRed;
        case Role::Success: return kGreen;
        case Role::Quiet: break;
    }
    return Rgb(0x3A6796);
}

Color InkOn(Role role) { return role == Role::Main || role == Role::Second ? kNavy : kCream; }

engine::BoxStyle Glossy(Color color, float radius) {
    return {.Tint = Lighter(color, 0.2f),
            .BottomTint = color,
            .Radius = radius,
            .Edge = 2,
            .EdgeColor = Lighter(color, 0.32f)};
}

// Reaches 18 units out at the sides, 8 above and 32 below, so it sits 12 lower than the node. The
// radius grows by the same 18 to keep the corners parallel. Call it before adding what should
// cover it.
void AddShadow(Node& node, float radius) {
    AddImage(node, "Shadow", Fill(-18, -8, -18, -32),
             {.Tint = kBlack.WithAlpha(0.4f), .Radius = radius + 18, .Softness = 30});
}

Node& AddPanel(Node& parent, std::string name, const Place& place) {
    const engine::BoxStyle face{
        .Tint = Rgb(0x1F4468), .BottomTint = kNavy, .Radius = kPanelRadius, .Edge = 4, .EdgeColor = Rgb(0x4478A6)};
    return AddSlab(parent, std::move(name), place, face, Rgb(0x081626));
}

Node& AddWell(Node& parent, std::string name, const Place& place, float radius) {
    const engine::BoxStyle style{.Tint = kDeep, .BottomTint = Rgb(0x102942), .Radius = radius};
    return AddImage(parent, std::move(name), place, style).GetNode();
}

Node& AddPlate(Node& parent, std::string name, const Place& place, float radius) {
    const engine::BoxStyle style{.Tint = kNavy.WithAlpha(0.82f),
                                 .BottomTint = kDeep.WithAlpha(0.82f),
                                 .Radius = radius,
                                 .Edge = 2,
                                 .EdgeColor = Rgb(0x4478A6)};
    return AddImage(parent, std::move(name), place, style).GetNode();
}

Node& AddPaper(Node& parent, std::string name, const Place& place) {
    const engine::BoxStyle face{.Tint = kCream, .BottomTint = Rgb(0xF7E6C2), .Radius = 20};
    return AddSlab(parent, std::move(name), place, face, Rgb(0xC9AE7C));
}

Node& AddBubble(Node& parent, std::string name, const Place& place, Vec2 tail) {
    Node& bubble = AddSlab(parent, std::move(name), place, {.Tint = kCream, .Radius = 28}, Rgb(0xC9AE7C));
    // A square of 34 standing on its corner measures about 48 across, so nearly 24 stick out past
    // the point `tail`. It comes after the face and has the same cream, which hides the seam.
    AddImage(bubble, "Tail", At(tail, {0, 0}, {34, 34}), {.Tint = kCream, .Radius = 5})
        .GetNode()
        .SetLocalEuler({0, 0, 45});
    return bubble;
}

Node& AddBackdrop(Node& parent, float darkness) {
    Node& backdrop = AddImage(parent, "Backdrop", Fill(), {.Tint = Rgb(0x050E1A, darkness)}).GetNode();
    backdrop.Add<engine::Control>();
    return backdrop;
}

Node& AddWallpaper(Node& parent) {
    constexpr float kTallestCanvas = 960;
    Node& wall = AddImage(parent, "Wallpaper", Fill(), {.Tint = Rgb(0x1D4A70), .BottomTint = kDeep}).GetNode();
    wall.Add<engine::Control>();
    // 960 / 120 gives eight rows; on a lower canvas the last ones hang over its bottom edge.
    AddLattice(wall, kTallestCanvas, 120, kWhite.WithAlpha(0.05f));
    return wall;
}

Node& AddRays(Node& parent, const Place& place, Color tint) {
    Node& rays = AddRect(parent, "Rays", place);
    // The wheel turns inside `rays`, so the node that is returned keeps its own rotation.
    // Unscaled, it goes on turning while the game's time stands still.
    engine::AddSpin(AddPicture(rays, "Wheel", Fill(), "theme/rays", tint).GetNode(), engine::kForward, 24).Unscaled =
        true;
    return rays;
}

Image& AddTileBand(Node& parent, const Place& place) {
    return AddImage(parent, "TileBand", place, {.Picture = "theme/tile_band", .Fit = PictureFit::Tile, .Radius = 12});
}

Label& AddHeading(Node& parent, const Place& place, std::string title, const std::string& icon, Role role) {
    constexpr float kRadius = 24;
    const Color color = ColorOf(role);
    engine::BoxStyle face = Glossy(color, kRadius);
    face.Edge = 3;
    face.EdgeColor = kCream;
    Node& plaque = AddSlab(parent, "Heading", place, face, color.Shaded(0.55f));
    // Inset by 3, the width of the edge set above, so the pattern leaves the cream rim free.
    AddImage(plaque, "Lattice", Fill(3),
             {.Tint = kWhite.WithAlpha(0.17f), .Picture = kLattice, .Fit = PictureFit::Tile, .Radius = kRadius});
    // Taken once from the plaque's present height, so the parent must have its size by now. A
    // height of 76 gives about 35.7; below some 42 the minimum of 20 holds.
    const float size = std::max(20.0f, plaque.Get<Rect>().ActualSize().y * 0.47f);
    return AddIconText(plaque, "Title", Fill(24, 8, 24, 8), std::move(title), icon, {.Size = size, .Ink = InkOn(role)});
}

Image& AddPortrait(Node& parent, std::string name, const Place& place, const std::string& picture, Color ground) {
    Node& disc = AddImage(parent, std::move(name), place,
                          {.Tint = Lighter(ground, 0.35f), .BottomTint = ground.Shaded(0.8f), .Radius = kRound})
                     .GetNode();
    // The inset of 2 is less than the thinnest rim of 3, so the picture's border ends under the
    // frame.
    Image& image = AddImage(disc, "Picture", Fill(2), {.Picture = picture, .Fit = PictureFit::Cover, .Radius = kRound});
    const float rim = std::max(3.0f, disc.Get<Rect>().ActualSize().y * 0.03f);
    AddImage(disc, "Frame", Fill(), {.Tint = kClear, .Radius = kRound, .Edge = rim, .EdgeColor = kCream});
    return image;
}

Page AddPage(Node& parent, std::string name, std::string title, PageOptions options) {
    Node& root = AddRect(parent, std::move(name));
    AddBackdrop(root);
    Node& panel = AddPanel(root, "Panel", At({0, -14}, options.Size));
    AddTileBand(panel, TopBand(32, 14, 16));
    Node& body = AddRect(panel, "Body", Fill(32, 62, 32, 26));

    Label* heading = nullptr;
    if (!title.empty()) {
        // Page widths of 400, 600 and 1200 give 270, 380 and 560. The 130 leaves at least 65 units
        // on each side of the plaque, while the close button reaches only 18 + 38 = 56 in from the
        // left. The lower bound is at most 380 and so stays below the upper one, as `std::clamp`
        // demands.
        const float width = std::clamp(options.Size.x * 0.55f, std::min(380.0f, options.Size.x - 130), 560.0f);
        heading = &AddHeading(panel, At(anchor::kTop, {0, -6}, {width, kHeadingHeight}), std::move(title), options.Icon,
                              options.Heading);
    }
    PushButton* close = nullptr;
    // The name serves as the switch too: an empty one means no button, and `close` stays null.
    if (!options.CloseName.empty()) {
        close =
            &AddRoundButton(panel, options.CloseName, At(anchor::kTopLeft, {18, -14}, {76, 76}), "close", Role::Danger);
    }

    const engine::ShowMotion motion{.Pops = &panel, .OnShown = options.OnShown, .OnHidden = options.OnHidden};
    Animator& animator = options.ShowsItself ? engine::AddEntrance(root, motion) : engine::AddShowMotion(root, motion);
    return {root, panel, body, animator, heading, close};
}

}  // namespace game::theme
