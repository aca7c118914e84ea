/*
 * Builds the things a rider collects. Each goes through one assembly step that nests a leaping
 * node and a spinning node under the caller's node, then adds the waiting and taken animations and
 * a shadow. The trigger "Take" starts the leap, and the caller's function runs as it ends. The
 * rarer pickups then get a glow, a beacon and a paint colour on top, while the coin gets a simpler
 * shape for the distance.
 */
#include "art/props/pickups.h"

#include <cmath>

#include "art/props/markers.h"
#include "art/props/road_marks.h"
#include "engine/animation/animator.h"
#include "engine/render/effects.h"

namespace game::art {

using engine::Clip;
using engine::Ease;

namespace {

constexpr Vec3 kHover{0, 0.95f, 0};

Shape Coin() {
    Shape face = Lathe({{0.48f, 0}, {0.46f, 0.09f}, {0.38f, 0.09f}}, 12).Colored(Rgb(0xFFD02E));
    face += Lathe({{0.38f, 0.09f}, {0, 0.04f}}, 12).Colored(Rgb(0xF29D0C));
    face += Plate(Star(0.29f, 0.72f, 8), Rgb(0xFFEB8A)).Turned({90, 0, 0}).At({0, 0.09f, 0});
    // One face is modelled looking up, then stood upright, and the half turn adds the other.
    // Copying before standing it up would put both on the same side.
    return std::move(face.Turned({90, 0, 0}).Around(kUp, 2).Glowing(0.6f));
}

Shape FarCoin() {
    return std::move(Lathe({{0, -0.22f}, {0.5f, 0}, {0, 0.22f}}, 8).Colored(kGold).Turned({90, 0, 0}).Glowing(0.8f));
}

Shape Helmet() {
    constexpr int kSides = 14;
    Outline profile = Arc({0, 0}, 0.5f, -45, 90, 6);
    // The cosine of 90 degrees is not quite 0 in floating point, so the last point is put exactly
    // on the axis to close the crown.
    profile.back().x = 0;
    const Shape shell = Lathe(profile, kSides).Scaled({0.92f, 1, 1.08f}).Smooth();
    // The two tests cannot both hold, as a visor needs z below -0.2 and y below 0.19. Each face of
    // the shell therefore lands in just one of the three copies below, and none lie on top of each
    // other.
    const auto isVisor = [](Vec3 p, Vec3) { return p.z < -0.2f && p.y > -0.19f && p.y < 0.19f; };
    const auto isStripe = [](Vec3 p, Vec3) { return std::abs(p.x) < 0.03f && (p.z > 0 || p.y > 0.19f); };
    Shape helmet = Shape(shell).WithoutWhere([&](Vec3 p, Vec3 n) { return isVisor(p, n) || isStripe(p, n); }).Painted();
    helmet += Shape(shell).WithoutWhere(std::not_fn(isStripe)).Colored(kChalk);
    helmet += Shape(shell).WithoutWhere(std::not_fn(isVisor)).Colored(kNavy).Glossy(0.6f);
    helmet += Lathe({{0, -0.4f}, {0.36f, -0.4f}, {0.38f, -0.33f}}, kSides).Scaled({0.92f, 1, 1.08f}).Colored(kCharcoal);
    helmet += Box({0.5f, 0.17f, 0.3f}, 0.06f).Painted().At({0, -0.28f, -0.42f});
    helmet += Box({0.6f, 0.04f, 0.3f}).Colored(kChalk).Turned({12, 0, 0}).At({0, 0.25f, -0.5f});
    return std::move(helmet.Glowing(0.3f).Scaled(1.1f));
}

/// A painted egg of the new year's table.
Shape Egg() {
    constexpr int kSides = 12;
    const Outline profile{{0, -0.5f},     {0.24f, -0.43f}, {0.37f, -0.27f}, {0.4f, -0.19f}, {0.4f, 0.05f},
                          {0.38f, 0.13f}, {0.3f, 0.34f},   {0.17f, 0.5f},   {0, 0.57f}};
    Shape egg;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        Shape band = Lathe({profile[i - 1], profile[i]}, kSides);
        // Bands 3 and 5 are gold around the cream band 4, which spans y -0.19 to 0.05. The stars
        // below sit at its middle, -0.07. With twelve sides the flat of a facet is 0.4 * cos 15,
        // about 0.386, from the axis, so 0.395 clears it.
        egg += i == 3 || i == 5 ? band.Colored(kGold) : i == 4 ? band.Colored(kCream) : band.Painted();
    }
    egg.Smooth();
    egg += Plate(Star(0.11f, 0.7f, 2)).Painted().At({0, -0.07f, -0.395f}).Around(kUp, kSides);
    egg += Plate(Ellipse(Vec2(0.04f), 5), kCream).Turned({21, 0, 0}).At({0, 0.235f, -0.337f}).Around(kUp, kSides / 2);
    return std::move(egg.Glowing(0.4f).Scaled(1.2f));
}

/// Dark patches lie on the twelve corners of a twenty-sided ball.
Shape Football() {
    constexpr float kRadius = 0.5f;
    Shape patch = Lathe({{0.17f, kRadius * 0.945f}, {0, kRadius * 1.02f}}, 5).Colored(kRubber);
    // Neighbouring corners of a twenty-sided solid are 63.4 degrees apart. Five tilted patches and
    // the one on top make six, and the half turn about the x axis makes twelve.
    Shape half = Shape(patch).Turned({63.4f, 0, 0}).Around(kUp, 5) + patch;
    Shape ball = Ball(kRadius * 0.985f, 12, 8).Colored(kChalk).Smooth() + half.Around(kRight, 2);
    return std::move(ball.Glowing(0.35f).Turned({20, 0, 25}));
}

Shape Parcel() {
    Shape parcel = Box({0.85f, 0.7f, 0.75f}, 0.04f).Colored(Rgb(0xE0A85E));
    // The ribbons stand out from the box, and their heights differ, 0.72 and 0.715, so that they
    // do not flicker where they cross.
    parcel += Box({0.16f, 0.72f, 0.77f}).Colored(kRed) + Box({0.87f, 0.715f, 0.16f}).Colored(kRed);
    parcel += Plate(Rectangle({0.24f, 0.18f}), kChalk).At({0.24f, -0.13f, -0.38f}).Around(kUp, 2);
    parcel += Ball({0.16f, 0.08f, 0.09f}, 5, 3).Colored(kRed).Turned({0, 0, 25}).At({0.14f, 0.42f, 0}).Mirrored();
    return std::move(parcel.Glowing(0.35f).Turned({0, 0, 10}));
}

/// Turns its node about y. Each of a row is a little ahead of the one before, so they never all show their edge at
/// once.
class Twirl : public Component {
public:
    explicit Twirl(float secondsPerTurn) : secondsPerTurn_(secondsPerTurn) {}

private:
    void LateUpdate() override {
        constexpr double kUnitsPerTurn = 47;
        // A step of 4.7 along z puts the next pickup a tenth of a turn ahead. The sum is kept in
        // double and cut to its fraction, so the angle stays smooth when the clock has run for
        // long. `secondsPerTurn_` must not be 0.
        const double turns = Time().Now() / secondsPerTurn_ + GetNode().WorldPose().Position.z / kUnitsPerTurn;
        GetNode().SetLocalEuler({0, 360 * (turns - std::floor(turns)), 0});
    }

    float secondsPerTurn_;
};

Pickup Assemble(Node& node, const std::string& name, Shape (*build)(), float secondsPerTurn,
                std::function<void()> onTaken) {
    // The animator moves and scales the leaper while `Twirl` turns the spinner, so neither
    // overwrites the other. The shadow goes on `node` itself and stays on the road during the
    // leap.
    Node& leaper = node.AddChild("Leaper", kHover);
    Node& spinner = leaper.AddChild("Spinner");
    MeshRenderer& renderer = AddModel(spinner, "props/" + name, build);
    spinner.Add<Twirl>(secondsPerTurn);

    constexpr float kSeconds = 0.35f;
    auto& animator = leaper.Add<Animator>();
    animator.AddState(
        "Waiting",
        Clip::Loop(1.4f).Move(leaper, {{0, kHover}, {0.7f, kHover * 1.15f}, {1.4f, kHover}}).Scale(leaper, {{0, 1}}));
    Clip taken = Clip::Once(kSeconds)
                     .Move(leaper, {{0, kHover}, {kSeconds, kHover + Vec3(0, 2, 4), Ease::Out}})
                     .Scale(leaper, {{0, 1}, {0.1f, 1.25f}, {kSeconds, 0}});
    // An empty function is not added as an event. A given one runs at 0.35 seconds, when the scale
    // has reached 0, so a caller can put the pickup away unseen.
    if (onTaken) taken.Event(kSeconds, std::move(onTaken));
    animator.AddState("Taken", std::move(taken));
    animator.AddTransition("Waiting", "Taken").OnTrigger("Take");
    node.Add<engine::BlobShadow>(Vec2(1.1f)).Darkness = 0.35f;
    return {animator, renderer, Vec3(1.1f), kHover};
}

/// The rarer pickups stand in a golden glow, under a star.
Pickup Shining(const Pickup& pickup, Color paint = engine::kWhite) {
    // The glow hangs on the leaping node and so rises and shrinks with the pickup. The beacon goes
    // on that node's parent, where the bobbing does not reach it.
    auto& glow =
        pickup.Motion.GetNode().AddChild("Glow", {0, 0, 0.6f}).Add<engine::Sprite>(engine::kSoftDisc, Vec2(2.6f));
    glow.FacesCamera = true;
    glow.Tint = Rgb(0xFFE27A, 0.85f);
    AddBeacon(*pickup.Motion.GetNode().Parent(), Beacon::Prize, 1.9f);
    pickup.Renderer.Paint = paint;
    return pickup;
}

}  // namespace

Pickup BuildCoin(Node& node, std::function<void()> onTaken) {
    const Pickup coin = Assemble(node, "coin", Coin, 1.6f, std::move(onTaken));
    coin.Renderer.FarShape = CachedMesh("props/far coin", FarCoin);
    coin.Renderer.FarDistance = 45;
    return coin;
}

Pickup BuildHelmetPickup(Node& node, std::function<void()> onTaken) {
    return Shining(Assemble(node, "helmet", Helmet, 2.4f, std::move(onTaken)), kHelmetColors[0]);
}

Pickup BuildEgg(Node& node, std::function<void()> onTaken) {
    return Shining(Assemble(node, "egg", Egg, 2.4f, std::move(onTaken)), kEggColors[0]);
}

Pickup BuildBall(Node& node, std::function<void()> onTaken) {
    return Shining(Assemble(node, "ball", Football, 1.8f, std::move(onTaken)));
}

Pickup BuildParcelPickup(Node& node, std::function<void()> onTaken) {
    return Shining(Assemble(node, "parcel", Parcel, 2.4f, std::move(onTaken)));
}

}  // namespace game::art
