// The parts bin that all bikes are put together from. Functions that take a blueprint add to it.
#pragma once

#include <vector>

#include "art/bikes/blueprint.h"
#include "art/kit/kit.h"

namespace game::art::parts {

// Finishes

inline constexpr Color kClearPane = Rgb(0xC4E6F5);
inline constexpr Color kTan = Rgb(0xA8683A);

Shape Bodywork(Shape shape);  ///< In the bike's paint.
Shape Chromed(Shape shape);
Shape Enamelled(Shape shape, Color color);

// Shapes

/// A cut through something that lies along the bike.
struct Section {
    float Z;
    float Bottom;
    float Top;
    float HalfWidth;
};
/// A rounded skin over the cuts: a tank, a seat, a cowl.
Shape Hull(const std::vector<Section>& cuts);
/// An upholstered `Hull`.
Shape Saddle(const std::vector<Section>& cuts, Color color = kRubber);
/// As `Hull`, with creases.
Shape Wedge(const std::vector<Section>& cuts);
/// A stripe along both flanks of a hull of the same cuts.
Shape Flash(const std::vector<Section>& cuts, Color color);
/// A cylinder that lies across the bike.
Shape Drum(Vec3 centre, float radius, float width, int sides = 10);
/// A bent pipe through the points.
Shape Pipe(const std::vector<Vec3>& path, float radius);
/// Angles are 0 ahead of the axle and 90 above it.
Shape Mudguard(const WheelPlan& wheel, float from, float to, float depth = 0.04f);
/// Around the origin, turning about x.
Shape Wheel(const WheelPlan& wheel);
/// A finned barrel on the origin, tilted forwards by `tilt`.
Shape Barrel(float height, float tilt);
/// A chromed lamp that shines along +z.
Shape RoundLamp(Vec3 centre, float radius);
/// A pane that curves back at its sides.
Shape Windscreen(Vec3 foot, Vec3 top, float halfWidth, Color color);

// Assemblies

void AddFork(Blueprint& bike, float radius, Color sliders);
enum class Mirrors { Round, Angular, None };
/// From the steering head to the grips, with levers.
void AddBars(Blueprint& bike, Color color, Mirrors mirrors);
void AddDials(Blueprint& bike);
void AddRoundHeadlamp(Blueprint& bike, Vec3 centre, float radius);
void AddCrankcase(Blueprint& bike, Vec3 centre, Vec3 size, Color color);
void AddSwingarm(Blueprint& bike, Color color, float thickness = 0.05f);
/// A pair of springs from the rear axle up to `top`.
void AddShocks(Blueprint& bike, Vec3 top, Color color);
/// A silencer; with `twin`, one on each side.
void AddSilencer(Blueprint& bike, Vec3 from, Vec3 mouth, float radius, Color color, bool twin = false);
/// A carrier whose top is `bike.Rack`.
void AddRack(Blueprint& bike, Color color);
/// The brake light with an indicator on each side.
void AddTailLamps(Blueprint& bike, Vec3 centre, Vec2 size);
void AddNumberPlate(Blueprint& bike, Vec3 centre);
void AddPegs(Blueprint& bike);

}  // namespace game::art::parts
