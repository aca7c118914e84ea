/*
 * Builds the city backdrop from a tinted background, drifting clouds, a fixed tower and three
 * tiled strips. The strips move at different shares of the given speed, which gives the view its
 * depth.
 */
#include "foundation/ui/cityscape.h"

#include "foundation/ui/theme.h"

namespace game {
namespace {

/// A picture repeated along the parent's width. It rolls by one repeat and then starts over.
void AddStrip(Node& parent, const std::string& picture, Vec2 repeat, float fromBottom, float speed) {
    // The picture is one repeat wider than its parent, so it still covers the right edge when it
    // has rolled fully to the left.
    Node& strip = AddImage(AddRect(parent, "Strip", BottomBand(repeat.y, fromBottom)), "Picture",
                           Fill(0, 0, -repeat.x, 0), {.Picture = picture, .Fit = engine::PictureFit::Tile})
                      .GetNode();
    // Leaves the strip still and also keeps the division below from meeting a zero.
    if (speed <= 0) return;
    const float seconds = repeat.x / speed;
    const Vec3 start = strip.LocalPosition();
    auto& animator = strip.Add<Animator>();
    animator.Unscaled = true;
    // After one repeat the tiles look as they did at the start, so the jump back is not seen. A
    // 240 wide tile at speed 240 takes one second; linear easing keeps the pace even across the
    // seam.
    animator.AddState("Roll", engine::Clip::Loop(seconds).Move(
                                  strip, {{0, start}, {seconds, start - Vec3(repeat.x, 0, 0), engine::Ease::Linear}}));
}

}  // namespace

Node& AddCityscape(Node& parent, float speed) {
    Node& city = AddImage(parent, "Cityscape", Fill(), {.Tint = Rgb(0x3F9BE0), .BottomTint = Rgb(0xFFF4DE)}).GetNode();
    city.Get<Rect>().Masks = true;
    // x and y place the cloud; z is its size and also sets its bob, which runs even at speed 0.
    for (const Vec3& cloud : {Vec3(-480, -90, 190), Vec3(-250, -170, 110), Vec3(440, -110, 160)}) {
        Image& image = AddPicture(city, "Cloud", At(anchor::kTop, cloud, Vec2(cloud.z)), "shell/cloud",
                                  engine::kWhite.WithAlpha(0.8f));
        engine::AddBob(image.GetNode(), {24, 0, 0}, cloud.z / 20);
    }
    AddStrip(city, "shell/mountains", {1280, 320}, kCityscapeRoadHeight + 80, speed * 0.03f);
    AddPicture(city, "Tower", Inside(anchor::kBottom, {-440, kCityscapeRoadHeight}, {70, 420}), "shell/tower");
    // One unit lower than the road's top edge, so that no gap shows between the two.
    AddStrip(city, "shell/street", {1024, 288}, kCityscapeRoadHeight - 1, speed * 0.45f);
    AddStrip(city, "shell/road", {240, kCityscapeRoadHeight}, 0, speed);
    return city;
}

}  // namespace game
