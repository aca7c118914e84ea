/*
 * Builds the wheel, hub, nuts, wrench, tin and jack for changing a tyre. Round parts are turned on
 * a lathe along y and then tipped onto the x axis, so that what was up faces +x, towards the
 * viewer. The wheel comes in two parts that meet at `kFlatHeight` below the axle, which lets the
 * lower one be squashed alone. The jack's pieces are separate nodes, and `SetHeight` places them
 * all anew from a single number.
 */
#include "art/props/tyre_tools.h"

#include "art/kit/kit.h"

namespace game::art {
namespace {

constexpr float kRimRadius = 0.155f;
constexpr float kArmLength = 0.19f;
constexpr float kFootHeight = 0.03f;

/// Stands what was made along y up on the x axis.
Shape OnAxle(Shape shape) { return std::move(shape.Turned({0, 0, -90})); }

Shape Wheel(bool isNew) {
    const Color rubber = isNew ? kRubber : Rgb(0x45413F);
    Shape wheel = Lathe({{0, -0.08f},
                         {0.24f, -0.09f},
                         {kTyreRadius, -0.06f},
                         {kTyreRadius, 0.06f},
                         {0.25f, 0.095f},
                         {0.2f, 0.105f},
                         {kRimRadius, 0.09f}},
                        28)
                      .Colored(rubber)
                      .Smooth(50)
                      .Glossy(isNew ? 0.3f : 0);
    // One block for each of the lathe's 28 sides, so that all of them sit alike on the tread;
    // change both counts together. Half of a block's 0.014 is sunk into the rubber.
    wheel += Box({0.014f, 0.13f, 0.028f}).Colored(rubber.Shaded(0.75f)).At({kTyreRadius, 0.01f, 0}).Around(kUp, 28);
    // Lies about 0.002 outside the side wall, or the rubber would hide it.
    if (isNew) wheel += Lathe({{0.215f, 0.104f}, {0.195f, 0.106f}}, 28).Colored(kChalk);
    const Color metal = isNew ? kChrome : kSteel;
    wheel += Lathe({{kRimRadius, 0.085f},
                    {kRimRadius, 0.1f},
                    {0.142f, 0.1f},
                    {0.132f, 0.07f},
                    {0.11f, 0.09f},
                    {0.04f, 0.09f},
                    {0.032f, 0.11f},
                    {0, 0.115f}},
                   28)
                 .Colored(metal)
                 .Smooth(35)
                 .Glossy(0.5f);
    wheel += Cylinder(0.009f, 0.012f, 8).Colored(kCharcoal).At({0.122f, 0.072f, 0}).Around(kUp, 12);
    return OnAxle(wheel);
}

/// The wheel, cut along the line on which it stands when flat.
Shape WheelPart(bool isNew, bool below) {
    return std::move(Wheel(isNew)
                         .Edited([below](engine::Vertex& vertex) {
                             // Vertices beyond the cut are pulled onto it, so both parts end in
                             // the same plane. The lower part is also raised by `kFlatHeight`,
                             // which puts the cut at its own y = 0, the line towards which a y
                             // scale squashes it.
                             float& y = vertex.Position.y;
                             y = below ? std::min(y + kFlatHeight, 0.0f) : std::max(y, -kFlatHeight);
                         })
                         .WithoutWhere([below](Vec3 centre, Vec3) {
                             // Faces from the far side now lie flat in the cut and are dropped.
                             // Below, their heights are exactly 0; above, the mean of several
                             // -0.15 may be rounded, hence the small margin.
                             return below ? centre.y >= 0 : centre.y <= -kFlatHeight + 1e-4f;
                         }));
}

}  // namespace

Node& BuildTyre(Node& node, bool isNew) {
    const std::string name = isNew ? "tyre/new" : "tyre/flat";
    AddModel(node.AddChild("Wheel"), name, [isNew] { return WheelPart(isNew, false); });
    // Sits at the cut to undo the shift made in `WheelPart`. At a y scale of 1 the tyre is round,
    // and at 0 the wheel ends 0.15 below its axle.
    Node& tread = node.AddChild("Tread", {0, -kFlatHeight, 0});
    AddModel(tread, name + " tread", [isNew] { return WheelPart(isNew, true); });
    return tread;
}

Vec3 StudPlace(int index) {
    // Four places a quarter turn apart, starting at -45 degrees: index 0 gives y = 0.055, z =
    // -0.055. Their x of 0.1 is just outside the wheel's metal face at 0.09, so a nut put there
    // rests against it.
    return engine::Euler({90.0f * static_cast<float>(index) - 45, 0, 0}) * Vec3(0.1f, 0.078f, 0);
}

void BuildHub(Node& node) {
    AddModel(node, "tyre/hub", [] {
        Shape hub = OnAxle(Lathe({{0.04f, -0.4f},
                                  {0.04f, -0.05f},
                                  {0.13f, -0.05f},
                                  {0.13f, 0.04f},
                                  {0.11f, 0.06f},
                                  {0.03f, 0.06f},
                                  {0.025f, 0.08f},
                                  {0, 0.08f}},
                                 20)
                               .Colored(Rgb(0x8A6A55))
                               .Smooth(35));
        for (int i = 0; i < 4; ++i)
            hub += Rod(StudPlace(i) - kRight * 0.05f, StudPlace(i) + kRight * 0.012f, 0.009f, 8).Colored(kCharcoal);
        return hub;
    });
}

void BuildNut(Node& node) {
    AddModel(node, "tyre/nut", [] {
        return OnAxle(
            Lathe({{0.025f, -0.012f}, {0.025f, 0.014f}, {0.014f, 0.026f}, {0, 0.028f}}, 6).Colored(kGold).Glossy(0.6f));
    });
}

void BuildWrench(Node& node) {
    AddModel(node, "tyre/wrench", [] {
        Shape arm = Rod({}, {0, 0.19f, 0}, 0.011f, 8).Colored(kChrome).Smooth();
        arm += Rod({0, 0.07f, 0}, {0, 0.15f, 0}, 0.016f, 8).Colored(kRed).Smooth();
        arm += Rod({0, 0.18f, 0}, {0, 0.23f, 0}, 0.021f, 6).Colored(kChrome);
        // The arm is finished along y first, then repeated around x and only then moved out, so
        // that the cross turns about the socket's own axis.
        Shape wrench = arm.Around(kRight, 4).At({0.13f, 0, 0});
        wrench += Ball(0.026f).Colored(kChrome).At({0.13f, 0, 0});
        wrench += Rod({0.04f, 0, 0}, {0.13f, 0, 0}, 0.012f, 8).Colored(kChrome);
        wrench += Rod({}, {0.05f, 0, 0}, 0.03f, 6).Colored(kSteel);
        return wrench.Glossy(0.5f);
    });
}

void BuildNutTin(Node& node) {
    AddModel(node, "tyre/tin", [] {
        Shape tin = Lathe({{0.095f, 0},
                           {0.095f, 0.03f},
                           {0.095f, 0.1f},
                           {0.095f, 0.13f},
                           {0.102f, 0.135f},
                           {0.088f, 0.135f},
                           {0.088f, 0.02f},
                           {0, 0.02f}},
                          18);
        return tin
            .ColoredBy([](Vec3 centre, Vec3 normal) {
                // How far the face looks away from the tin's axis, times its distance from it:
                // about 0.09 on the outer wall, negative on the inner one and 0 on the floor.
                // Colours go by whole faces, which is why the profile has points at 0.03 and 0.1,
                // the edges of the gold band.
                const bool outside = normal.x * centre.x + normal.z * centre.z > 0.05f;
                return !outside ? kSteel : centre.y > 0.03f && centre.y < 0.1f ? kGold : kTurquoise;
            })
            .Smooth(30)
            .Glossy(0.4f);
    });
}

Jack::Jack() : Crank(GetNode().AddChild("Crank")), saddle_(GetNode().AddChild("Saddle")) {
    AddModel(GetNode().AddChild("Foot"), "tyre/jack foot", [] {
        return Block({0.13f, kFootHeight, 0.2f}, 0.008f).Colored(kCharcoal);
    });
    AddModel(saddle_, "tyre/jack saddle", [] {
        // Its top is at the node's origin and its 0.03 equals `kFootHeight`, which `SetHeight`
        // counts twice, once for the foot and once for the saddle.
        return Box({0.12f, 0.03f, 0.1f}, 0.008f).Colored(kCharcoal).At({0, -0.015f, 0});
    });
    for (Node*& arm : arms_) {
        arm = &GetNode().AddChild("Arm");
        AddModel(*arm, "tyre/jack arm", [] {
            Shape bar =
                Box({0.07f, 0.032f, kArmLength + 0.02f}, 0.006f).Colored(kRed).At({0, 0, kArmLength / 2}).Glossy(0.3f);
            return bar += Rod({-0.045f, 0, kArmLength}, {0.045f, 0, kArmLength}, 0.014f, 8).Colored(kChrome);
        });
    }
    AddModel(Crank, "tyre/jack crank", [] {
        Shape crank =
            Tube({{0, 0, 0}, {0.1f, 0, 0}, {0.11f, -0.1f, 0}, {0.14f, -0.1f, 0}}, 0.009f, 8).Colored(kChrome).Glossy();
        return crank += Rod({0.13f, -0.1f, 0}, {0.2f, -0.1f, 0}, 0.02f, 8).Colored(kGold);
    });
    // Must come last, as it moves the arms made above.
    SetHeight(kFoldedHeight);
}

// Arms 0 and 1 rise from the foot, 2 and 3 hang from the saddle, and the odd ones face -z. Each
// spans half the gap, so their ends meet: at 0.14 the rise is 0.04, the slope about 12 degrees and
// both elbows are at y = 0.07. Heights from 0.06 to 0.44 work; past that the clamp holds the arms
// upright while the saddle moves on without them.
void Jack::SetHeight(float height) {
    const float rise = (height - 2 * kFootHeight) / 2;
    const float slope = glm::degrees(std::asin(engine::Clamp01(rise / kArmLength)));
    for (int i = 0; i < 4; ++i) {
        const bool upper = i >= 2;
        arms_[i]->SetLocalPosition({0, upper ? height - kFootHeight : kFootHeight, 0});
        arms_[i]->SetLocalEuler({upper ? slope : -slope, i % 2 ? 180 : 0, 0});
    }
    saddle_.SetLocalPosition({0, height, 0});
    Crank.SetLocalPosition({0, height / 2 + 0.05f, 0});
}

}  // namespace game::art
