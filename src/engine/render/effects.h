// Flat things in the world. All of one picture and blending go into a single draw call; none is lit.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/drawable.h"

namespace engine {

/// The name of a white disc that fades to its rim: smoke, glows, shadows.
inline constexpr const char* kSoftDisc = "engine/soft-disc";
/// For the engine: puts it into the picture library.
void DefineSoftDisc();

/// A picture in the node's x-y plane, read from the -z side, or turned to the camera. Scales with its node.
class Sprite : public Drawable {
public:
    /// With no picture, a plain rectangle.
    Sprite(const std::string& picture, Vec2 size);

    void SetPicture(const std::string& picture);
    const std::string& Picture() const { return picture_; }

    Vec2 Size;
    Color Tint = kWhite;
    bool FacesCamera = false;  ///< Keeps only the node's roll.
    bool OnGround = false;     ///< Lies on a surface without flickering.
    Blending Blend = Blending::Alpha;

    void Draw(ViewBuilder& view) const override;

private:
    std::string picture_;
};

/// A soft dark patch on the ground under its node, turned with it. It thins as the node rises.
class BlobShadow : public Drawable {
public:
    /// Width and length.
    explicit BlobShadow(Vec2 size) : Size(size) {}

    Vec2 Size;
    float Darkness = 0.5f;
    float GroundY = 0;  ///< A node below this shades the height it is at.

    void Draw(ViewBuilder& view) const override;
};

/// A band through points of the node's space, turned to the camera.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> Points;
    float Width = 0.05f;
    Color Tint = kWhite;

    void Draw(ViewBuilder& view) const override;
};

/// A band along the way its node has come, thinning and fading to its tail. Hiding the node clears it.
class Trail : public Drawable {
public:
    float Seconds = 0.5f;  ///< How long the way is remembered.
    float Width = 0.05f;
    Color Tint = kWhite;

    void Draw(ViewBuilder& view) const override;

private:
    struct Mark {
        DVec3 Place;
        double Time;
    };

    void LateUpdate() override;
    void OnDisable() override { marks_.clear(); }

    std::deque<Mark> marks_;  ///< The newest first.
};

/// What a `Particles` component throws. Pairs are the ends of a range to draw from.
struct ParticleStyle {
    std::string Picture = kSoftDisc;
    Blending Blend = Blending::Alpha;
    std::vector<Color> Colors{kWhite};  ///< Each particle takes one, and fades out at the end of its life.
    int Burst = 0;                      ///< Thrown at once whenever the node is shown.
    float Rate = 0;                     ///< Thrown each second.
    Vec2 Life{0.6f, 1};
    Vec2 Speed{1, 3};
    Vec2 Size{0.2f, 0.4f};
    float Growth = 1;      ///< The size at the end of life, as a factor.
    Vec3 Direction = kUp;  ///< In the node's space.
    float Spread = 30;     ///< Degrees off `Direction`, up to 180.
    Vec3 Area{0};          ///< Size of the box they start in.
    Vec3 Gravity{0};
    float Spin = 0;            ///< Most degrees a second.
    bool FollowsNode = false;  ///< Otherwise they stay behind in the world.
};

class Particles : public Drawable {
public:
    explicit Particles(ParticleStyle style);

    ParticleStyle Style;
    void Emit(int count);

    void Draw(ViewBuilder& view) const override;

private:
    struct Particle {
        DVec3 Place;
        Vec3 Velocity;
        Color Tint;
        float Size, Angle, Spin, Age, Life;
    };

    void OnEnable() override { Emit(Style.Burst); }
    void OnDisable() override { particles_.clear(); }
    void LateUpdate() override;

    std::vector<Particle> particles_;
    RandomSource random_;
    float owed_ = 0;
};

}  // namespace engine
