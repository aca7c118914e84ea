// One picture of the game as plain data: all that a renderer is told. It points into the scene, so it is good only
// until the next step.
#pragma once

#include <glm/mat3x2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// What is drawn at the engine's quality levels.
enum class Detail {
    Low,     ///< Level 6: blob shadows, fewer props, no smoothing.
    Normal,  ///< Level 2: all props, smoothed edges.
    High,    ///< Level 5: also shadows cast by the sun.
};

/// The light and the air of a view. The defaults are a warm morning without haze.
struct Atmosphere {
    Vec3 SunDirection{0.45f, -0.75f, 0.48f};  ///< The way the light travels; of any length.
    Color Sun{0.62f, 0.55f, 0.42f};
    Color SkyLight{0.62f, 0.66f, 0.76f};     ///< On faces that look up.
    Color GroundLight{0.50f, 0.46f, 0.44f};  ///< On faces that look down.
    Color Haze = Rgb(0xF3E6CF);
    float HazeStart = 1000;  ///< Distance from the camera.
    float HazeEnd = 2000;
};

struct MeshDraw {
    MeshRef Shape;
    const Material* Surface = nullptr;  ///< Never null.
    Mat4 Model{1};                      ///< To the view's space: the world's axes, with the camera at the origin.
    std::vector<Mat4> Bones;            ///< When not empty, each vertex takes its bone's matrix in place of `Model`.
    Color Tint = kWhite;
    Color Paint = kWhite;
    float Distance = 0;  ///< From the camera, for sorting.
    bool InView = true;  ///< False for what is listed only because its shadow may fall into the view.
    bool CastsShadow = true;
    bool Backdrop = false;  ///< Behind everything else, in the order listed, whatever its size and the far plane.
};

/// Triangles made anew for each picture (sprites, trails, particles, blob shadows), already in the view's space.
struct LooseDraw {
    Material Surface;
    std::vector<Vertex> Vertices;  ///< Three to a triangle.
};

/// What one camera sees.
struct View {
    Vec4 Viewport{0, 0, 1, 1};        ///< x, y, width and height as shares of the target, from the top left.
    Mat4 Rotation{1};                 ///< From the view's space to the camera's: +z ahead.
    Mat4 Projection{1};               ///< To OpenGL's clip space.
    DVec3 Eye{0};                     ///< Where the camera stands in the world.
    std::optional<Color> Background;  ///< Without one, earlier views show through.
    Atmosphere Air;
    std::vector<MeshDraw> Meshes;
    std::vector<LooseDraw> Loose;  ///< Drawn last, in this order.
};

/// Which share of an image is drawn.
enum class FillMode { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise /* from twelve o'clock */ };

/// How a picture covers its box.
enum class PictureFit {
    Contain,  ///< Keeps its shape, as large as fits, centred.
    Cover,    ///< Keeps its shape and is cropped.
    Stretch,
    Slice,  ///< Nine-slice: the border keeps its size, one picture pixel to a canvas unit.
    Tile,   ///< Repeats, at the box's height.
};

/// The look of a box of the interface: a colour or a picture, with round corners and an edge.
struct BoxStyle {
    Color Tint = kWhite;
    std::optional<Color> BottomTint;  ///< Shades from `Tint` at the top to this.
    std::string Picture;              ///< A plain box when empty.
    PictureFit Fit = PictureFit::Contain;
    float SliceBorder = 0;
    float Radius = 0;  ///< Of the corners; half the shorter side or more gives a pill or a disc.
    float Edge = 0;    ///< Width of a line just inside the outline. With a clear tint, that makes a ring.
    Color EdgeColor = kWhite;
    float Softness = 0;  ///< The outline fades over this width, inwards: a shadow or a glow.
    FillMode Fill = FillMode::Whole;
    float FillAmount = 1;
};

struct PlacedGlyph {
    char32_t Character;
    Vec2 Pen;  ///< On the baseline, at the glyph's left.
};

/// One flat thing over the views. Its own space is in canvas units with y up.
struct FlatDraw {
    enum class Kind { Box, Text, Line };

    Kind What = Kind::Box;
    glm::mat3x2 ToScreen{1};  ///< From its own space to pixels from the top left.
    std::optional<ScreenRect> Mask;
    float Opacity = 1;

    Vec2 Size{0};  ///< A box reaches from (0, 0) to here.
    BoxStyle Style;

    std::vector<PlacedGlyph> Glyphs;
    float FontSize = 0;

    std::vector<Vec2> Points;  ///< A line runs through these, with round joints and ends.

    Color Ink = kWhite;  ///< Of a text or line.
    float Stroke = 0;    ///< The width of a line, or of a text's outline.
    Color OutlineColor = kBlack;
};

struct Frame {
    IVec2 Size{0};  ///< In pixels.
    Detail Level = Detail::Normal;
    std::vector<View> Views;      ///< Back to front.
    std::vector<FlatDraw> Flats;  ///< Back to front.
};

}  // namespace engine
