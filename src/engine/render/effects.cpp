/*
 * Builds sprites, shadows, bands and particles out of unlit triangles placed relative to the
 * view's eye. Trails and particles change their state in LateUpdate, by game time, and Draw only
 * reads it, so several cameras can draw the same state. Lines and trails both end in AddBand,
 * while particles and camera-facing sprites share AddBillboard. Blob shadows use the disc that
 * DefineSoftDisc puts into the picture library.
 */
#include "engine/render/effects.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/curve.h"
#include "engine/core/time.h"
#include "engine/render/pictures.h"

namespace engine {
namespace {

constexpr float kShadowLift = 0.03f;
// The height at which a shadow is gone: 2 units up, three quarters of its strength is left.
constexpr float kShadowFadeHeight = 8;
constexpr Color kShadowColor = Rgb(0x101828);

// Two-sided, since the triangles of a band alternate in winding and a sprite can be seen from
// behind.
Material Unlit(const std::string& picture, Blending blend = Blending::Alpha, bool decal = false) {
    return {.Picture = picture, .Blend = blend, .Lit = false, .TwoSided = true, .Decal = decal};
}

struct BandPoint {
    Vec3 Place;  ///< In the view's space.
    float Width;
    Color Tint;
};

void AddBand(ViewBuilder& view, const std::vector<BandPoint>& points) {
    if (points.size() < 2) return;
    std::vector<Vertex> edges;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from its previous neighbour to its next, so the band bends
        // evenly. At either end the point itself stands in for the missing neighbour.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].Place - points[i > 0 ? i - 1 : 0].Place;
        // The eye is the origin here, so the point's place is also the line of sight. The cross
        // product is square to both that and the band, which turns the band's face to the camera.
        const Vec3 side = Normalized(glm::cross(along, points[i].Place)) * (points[i].Width / 2);
        for (const float sign : {-1.0f, 1.0f}) {
            edges.emplace_back(Vertex{.Position = points[i].Place + side * sign}).SetColor(points[i].Tint);
        }
    }
    std::vector<Vertex>& vertices = view.Loose(Unlit({}));
    // Each point left two edge vertices, and every run of three neighbours is one triangle: 3
    // points give 6 vertices and 4 triangles. They are written out separately, so bands sharing a
    // batch don't join.
    for (std::size_t i = 0; i + 2 < edges.size(); ++i) vertices.insert(vertices.end(), &edges[i], &edges[i] + 3);
}

void AddBillboard(ViewBuilder& view, const Material& surface, Vec3 centre, Vec2 size, float rollDegrees, Color tint) {
    const float cos = std::cos(glm::radians(rollDegrees)), sin = std::sin(glm::radians(rollDegrees));
    // Rolls the camera's own axes: at 90 degrees the picture's right points along the camera's up,
    // and its up along the camera's left.
    view.AddQuad(surface, centre, (view.CameraRight * cos + view.CameraUp * sin) * (size.x / 2),
                 (view.CameraUp * cos - view.CameraRight * sin) * (size.y / 2), tint);
}

}  // namespace

void DefineSoftDisc() {
    constexpr int kSide = 32;
    Pixels disc{{kSide, kSide}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Maps pixels 0 to 31 onto -1 to 1, so the centre falls between the two middle pixels.
            const float fromCentre = glm::length(Vec2(x, y) * (2.0f / (kSide - 1)) - 1.0f);
            // The easing's input is 1 at 0.3 of the radius and 0 at the rim.
            const auto alpha = static_cast<std::uint8_t>(255 * Eased(Ease::Smooth, (1 - fromCentre) / 0.7f));
            disc.Rgba.insert(disc.Rgba.end(), {255, 255, 255, alpha});
        }
    }
    Pictures().Define(kSoftDisc, std::move(disc));
}

Sprite::Sprite(const std::string& picture, Vec2 size) : Size(size) { SetPicture(picture); }

void Sprite::SetPicture(const std::string& picture) {
    Pictures().Check(picture);
    picture_ = picture;
}

void Sprite::Draw(ViewBuilder& view) const {
    const Pose& pose = GetNode().WorldPose();
    const Material surface = Unlit(picture_, Blend, OnGround);
    const Vec3 centre = view.Relative(pose.Position);
    const Vec2 size = Size * Vec2(pose.Scale);
    if (FacesCamera) {
        // The roll is the node's local one, so its parents' rotation does not count.
        AddBillboard(view, surface, centre, size, GetNode().LocalEuler().z, Tint);
    } else {
        view.AddQuad(surface, centre, pose.Rotation * kRight * (size.x / 2), pose.Rotation * kUp * (size.y / 2), Tint);
    }
}

void BlobShadow::Draw(ViewBuilder& view) const {
    const Pose& pose = GetNode().WorldPose();
    // Taking the lower of the two keeps the height above ground from being negative.
    const double ground = std::min<double>(GroundY, pose.Position.y);
    // Beside the sun's own shadow it only darkens the contact with the ground.
    const float strength = Darkness * (view.Level == Detail::High ? 0.5f : 1) *
                           Clamp01(1 - static_cast<float>(pose.Position.y - ground) / kShadowFadeHeight);
    // Dropping y keeps the patch level. A node that looks straight up or down has no heading left,
    // so the world's forward stands in.
    Vec3 ahead = Normalized(pose.Rotation * kForward * Vec3(1, 0, 1));
    if (ahead == Vec3(0)) ahead = kForward;
    view.AddQuad(Unlit(kSoftDisc, Blending::Alpha, true),
                 view.Relative({pose.Position.x, ground + kShadowLift, pose.Position.z}),
                 glm::cross(kUp, ahead) * (Size.x * pose.Scale.x / 2), ahead * (Size.y * pose.Scale.z / 2),
                 kShadowColor.WithAlpha(strength));
}

void LineRenderer::Draw(ViewBuilder& view) const {
    // The node's scale moves the points but does not change Width.
    const Mat4 toView = GetNode().WorldPose().Matrix(view.Target.Eye);
    std::vector<BandPoint> band;
    for (const Vec3& point : Points) band.push_back({toView * Vec4(point, 1), Width, Tint});
    AddBand(view, band);
}

void Trail::LateUpdate() {
    // While time stands still no mark would expire, so adding one each frame would pile them up.
    if (Time().Delta() > 0) marks_.push_front({GetNode().WorldPose().Position, Time().Now()});
    while (!marks_.empty() && Time().Now() - marks_.back().Time >= Seconds) marks_.pop_back();
}

void Trail::Draw(ViewBuilder& view) const {
    if (Seconds <= 0) return;
    std::vector<BandPoint> band;
    for (const Mark& mark : marks_) {
        // With Seconds 0.5, a mark 0.125 seconds old has 0.75 left, and so three quarters of its
        // width and opacity.
        const float left = Clamp01(1 - static_cast<float>(Time().Now() - mark.Time) / Seconds);
        band.push_back({view.Relative(mark.Place), Width * left, Tint.WithAlpha(Tint.A * left)});
    }
    AddBand(view, band);
}

// Seeded from the node's path, so within a run two nodes with the same path draw the same
// sequence. The style is moved into the member, so the body must read Style, not the parameter.
Particles::Particles(ParticleStyle style)
    : Style(std::move(style)), random_(std::hash<std::string>()(GetNode().Path())) {
    Pictures().Check(Style.Picture);
}

void Particles::Emit(int count) {
    const Pose& pose = GetNode().WorldPose();
    const auto draw = [this](Vec2 range) { return random_.Range(range.x, range.y); };
    for (int i = 0; i < count; ++i) {
        const Vec3 offset = Style.Area * (Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f);
        const Quat around = Euler({0, 0, draw({0, 360})});
        // The tilt off the direction; `around` then turns it to a random side. The square root
        // keeps particles from crowding the middle: with Spread 30, a draw of 0.25 tilts by 15
        // degrees.
        const Quat off = Euler({Style.Spread * std::sqrt(random_.Value()), 0, 0});
        // When following, Place is an offset from the node in world axes. Draw adds the node's
        // position, so particles move with the node but don't turn with it afterwards.
        particles_.push_back({
            .Place = DVec3(pose.Rotation * offset) + (Style.FollowsNode ? DVec3(0) : pose.Position),
            .Velocity = pose.Rotation * LookRotation(Style.Direction) * around * off * kForward * draw(Style.Speed),
            .Tint = Style.Colors.empty() ? kWhite : random_.Pick(Style.Colors),
            .Size = draw(Style.Size),
            .Angle = Style.Spin > 0 ? draw({0, 360}) : 0,
            .Spin = draw({-Style.Spin, Style.Spin}),
            .Age = 0,
            .Life = draw(Style.Life),
        });
    }
}

void Particles::LateUpdate() {
    const float delta = Time().Delta();
    for (Particle& particle : particles_) {
        particle.Velocity += Style.Gravity * delta;
        particle.Place += particle.Velocity * delta;
        particle.Angle += particle.Spin * delta;
        particle.Age += delta;
    }
    // Expired particles go before new ones come, so this frame's arrivals start at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.Age >= particle.Life; });

    // Carries the fraction between frames. At Rate 20 and steps of 0.02 seconds, 0.4 is owed each
    // time; the third step reaches 1.2, throws one and keeps 0.2.
    owed_ += Style.Rate * delta;
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    if (due > 0) Emit(due);
}

void Particles::Draw(ViewBuilder& view) const {
    const Material surface = Unlit(Style.Picture, Style.Blend);
    const DVec3 origin = Style.FollowsNode ? GetNode().WorldPose().Position : DVec3(0);
    for (const Particle& particle : particles_) {
        const float lived = particle.Age / particle.Life;
        // Opacity holds until 0.6 of the life, then falls evenly: at 0.8 it is half. With Growth
        // 3, the size has doubled at half the life.
        AddBillboard(view, surface, view.Relative(origin + particle.Place),
                     Vec2(particle.Size * Lerp(1.0f, Style.Growth, lived)), particle.Angle,
                     particle.Tint.WithAlpha(particle.Tint.A * Clamp01((1 - lived) * 2.5f)));
    }
}

}  // namespace engine
