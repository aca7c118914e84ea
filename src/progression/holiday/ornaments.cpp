/*
 * Builds the holiday table and the goldfish bowl as pictures under a parent node. `AddHaftSin`
 * lays the cloth, adds the dishes in the order of `kDishes` and ends with a bowl from
 * `AddGoldfishBowl`, which also works alone.
 */
#include "progression/holiday/ornaments.h"

#include "engine/animation/animator.h"

namespace game {
namespace {

struct Dish {
    const char* Picture;
    Vec2 Centre;
    float Size;
};

/// From the back of the table to its front.
constexpr Dish kDishes[] = {
    {"mirror", {0, 96}, 230},      {"candle", {-130, 84}, 170},   {"candle", {130, 84}, 170},
    {"sonbol", {-310, 84}, 190},   {"serkeh", {300, 66}, 140},    {"sabzeh", {445, 30}, 200},
    {"sib", {400, -136}, 104},     {"samanu", {215, -146}, 100},  {"sir", {0, -150}, 80},
    {"senjed", {-215, -146}, 100}, {"somagh", {-400, -136}, 104},
};

}  // namespace

Node& AddGoldfishBowl(Node& parent, const Place& place) {
    Node& bowl = AddPicture(parent, "Bowl", place, "holiday/bowl").GetNode();
    const float size = place.Size.x;
    Node& fish = AddPicture(bowl, "Goldfish", At({0, 0}, Vec2(0.46f * size)), "holiday/goldfish").GetNode();

    // Fish and path scale with the bowl's width alone: at 170 the fish is 78.2 large and swims
    // between x = -22.1 and 22.1.
    const Vec3 left{-0.13f * size, -0.13f * size, 0}, right{0.13f * size, -0.05f * size, 0};
    const Vec3 ahead{1, 1, 1}, back{-1, 1, 1};
    auto& swim = fish.Add<Animator>();
    swim.Unscaled = true;
    // The fish turns by mirroring its x scale during the last 0.3 seconds before each end of the
    // path. First and last keys are equal, so the loop closes without a jump.
    swim.AddState("Swim", engine::Clip::Loop(5)
                              .Move(fish, {{0, left}, {2.5f, right}, {5, left}})
                              .Stretch(fish, {{2.2f, ahead}, {2.5f, back}, {4.7f, back}, {5, ahead}}));
    return bowl;
}

Node& AddHaftSin(Node& parent, Vec2 position) {
    Node& table = AddPicture(parent, "HaftSin", At(position, kHaftSinSize), "holiday/sofreh").GetNode();
    for (const Dish& dish : kDishes) {
        AddPicture(table, dish.Picture, At(dish.Centre, Vec2(dish.Size)), std::string("holiday/") + dish.Picture);
    }
    AddGoldfishBowl(table, At({-445, 16}, {170, 170}));
    return table;
}

}  // namespace game
