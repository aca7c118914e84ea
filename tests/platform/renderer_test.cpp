/*
 * Draws small scenes and flat shapes into a picture of 100 by 100 pixels and checks single pixels,
 * then tests the decoding of pictures. DrawScene composes a frame from the node tree, while
 * DrawFlat lays one shape over a blue ground. Both pass through Draw, which repeats until no
 * picture is awaited and keeps the pixels for At. A scene needs a camera before it is drawn. Tests
 * of intermediate states or draw calls use the renderer directly.
 */
#include "platform/graphics/renderer.h"

#include "app/folders.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "platform/graphics/file_assets.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

constexpr int kSide = 100;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A square in the x-y plane that faces -z.
MeshRef Square(float half, Color color = kWhite) {
    // The corners run clockwise as seen from -z, which makes that side the front; the two
    // triangles share the diagonal from corner 0 to corner 2.
    MeshData data{.Indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        data.Vertices.push_back({.Position = {corner * half, 0}, .Normal = -kForward});
        data.Vertices.back().SetColor(color);
    }
    return MakeMesh(data);
}

/// Sees ten units across: a unit is ten pixels, and the origin is in the middle.
Camera& AddCamera(Node& root) {
    Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    camera.OrthographicSize = 5;
    camera.Background = kBlack;
    return camera;
}

MeshRenderer& AddUnlit(Node& root, Vec3 place, MeshRef shape, Material surface = {}) {
    // Light is switched off whatever the caller passes, so that pixels carry the plain colours the
    // tests compare with.
    surface.Lit = false;
    return root.AddChild("Square", place).Add<MeshRenderer>(shape, MakeMaterial(surface));
}

class RendererTest : public test::EngineTest {
protected:
    void DrawScene() {
        Screen().Size = {kSide, kSide};
        Step();
        Draw(Game->Compose());
    }

    /// The flat's space is the whole picture, with y up.
    void DrawFlat(FlatDraw flat) {
        // Turns y over: a point at y 25 lands in pixel row 100 - 25 = 75.
        flat.ToScreen = {1, 0, 0, -1, 0, kSide};
        flat.Size = Vec2(kSide);
        // The blue box underneath fills the picture, so blue shows wherever the shape leaves a
        // pixel out.
        Draw({.Size = {kSide, kSide}, .Flats = {{.ToScreen = flat.ToScreen, .Size = flat.Size, .Style{kBlue}}, flat}});
    }

    void Draw(const Frame& frame) {
        renderer_.Draw(frame);
        while (renderer_.AwaitPictures()) renderer_.Draw(frame);
        picture_ = renderer_.ReadPixels();
    }

    Color At(int x, int y) const {
        // Four bytes make a pixel and rows count from the top: pixel (30, 70) starts at byte (70 *
        // 100 + 30) * 4 = 28120.
        const std::uint8_t* pixel = &picture_.Rgba[(y * kSide + x) * 4];
        return Rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    }

    platform::FileAssets Files{game::AssetsFolder()};
    platform::Renderer renderer_{Files};

private:
    Pixels picture_;
};

TEST_F(RendererTest, LayersSurfacesInTheRightOrderAtEveryLevel) {
    AddCamera(Root());
    AddUnlit(Root(), {0, 0, 5}, Square(3, kRed));
    // The decal has the same depth as the red square, so depth alone cannot decide between them;
    // the decal must win.
    AddUnlit(Root(), {-2, 2, 5}, Square(0.5f, kGreen), {.Decal = true});
    // Green added to the red behind it gives yellow, which pixel (70, 30) must show.
    AddUnlit(Root(), {2, 2, 0}, Square(0.5f, kGreen), {.Blend = Blending::Additive});
    // An alpha of 0.4 is too low for the cutout, so the square is dropped whole and red stays at
    // (70, 70).
    AddUnlit(Root(), {2, -2, 0}, Square(0.5f, kGreen.WithAlpha(0.4f)), {.Blend = Blending::Cutout});
    Node& mirrored = Root().AddChild("Mirrored", {-2, -2, 0});
    // A negative scale reverses the winding. Unless the renderer allows for that, the square is
    // taken for a back and vanishes from (30, 70).
    mirrored.SetLocalScale({-1, 1, 1});
    AddUnlit(mirrored, {}, Square(0.5f));
    Node& turnedAway = Root().AddChild("TurnedAway");
    // Half a turn shows the camera the square's back, which is not drawn, so the middle stays red.
    turnedAway.SetLocalEuler({0, 180, 0});
    AddUnlit(turnedAway, {}, Square(0.5f));
    AddUnlit(Root(), {0, 0, 900}, Square(50, kBlue), {.Hazed = false}).Backdrop = true;

    // One renderer runs through all three levels, so each switch has to leave the result
    // unchanged.
    for (const int level : {6, 2, 5}) {
        SCOPED_TRACE(level);
        Screen().QualityLevel = level;
        DrawScene();
        EXPECT_EQ(At(30, 30), kGreen);
        EXPECT_EQ(At(70, 30), Rgb(0xFFFF00));
        EXPECT_EQ(At(70, 70), kRed);
        EXPECT_EQ(At(30, 70), kWhite);
        EXPECT_EQ(At(50, 50), kRed);
        EXPECT_EQ(At(5, 5), kBlue);
    }
}

TEST_F(RendererTest, BonesPaintHazeAndViewportsReachThePixels) {
    Camera& camera = AddCamera(Root());
    camera.Viewport = {0, 0, 1, 0.5f};  // Now a unit is five pixels, and the origin is at (50, 25).
    camera.Air = {.Haze = kBlue, .HazeStart = 20, .HazeEnd = 30};
    MeshData data = Square(1)->Data();
    // Every vertex follows bone 1 and is painted in full, so the square appears where the bone
    // stands: (6, 2) is pixel (50 + 30, 25 - 10) = (80, 15), and the origin stays black.
    for (Vertex& vertex : data.Vertices) {
        vertex.Bone = 1;
        vertex.Paint = 255;
    }
    Node& bone = Root().AddChild("Bone", {6, 2, 0});
    MeshRenderer& jointed = AddUnlit(Root(), {}, MakeMesh(data));
    jointed.Bones = {&Root(), &bone};
    jointed.Paint = kGreen;

    DrawScene();
    EXPECT_EQ(At(80, 15), kGreen);
    EXPECT_EQ(At(50, 25), kBlack);
    // From the camera at z -10 this is 35 away, past HazeEnd, so the haze replaces the colour
    // entirely.
    bone.SetZ(25);
    DrawScene();
    EXPECT_EQ(At(80, 15), kBlue);
    // Vertices that hang on an inactive bone are not drawn, although the renderer's own node is
    // still active.
    bone.SetActive(false);
    DrawScene();
    EXPECT_EQ(At(80, 15), kBlack);
}

TEST_F(RendererTest, TheSunCastsShadowsOnlyAtTheHighLevel) {
    // The light moves as far along x as along z. The board at z 0 therefore shades the wall at z 3
    // three units to the right, around pixel (80, 50), while (20, 50) on the other side stays lit.
    AddCamera(Root()).Air.SunDirection = {1, 0, 1};
    Root().AddChild("Wall", {0, 0, 3}).Add<MeshRenderer>(Square(6));
    Root().AddChild("Board").Add<MeshRenderer>(Square(1));
    DrawScene();
    const Color sunlit = At(20, 50);
    EXPECT_EQ(At(80, 50), sunlit);

    Screen().QualityLevel = 5;
    DrawScene();
    EXPECT_EQ(At(20, 50), sunlit);
    EXPECT_LT(At(80, 50).R, sunlit.R - 0.25f);
}

TEST_F(RendererTest, EdgesOfTheViewsAreSmoothedExceptAtTheLowestLevel) {
    AddCamera(Root());
    Node& turned = Root().AddChild("Turned", {0, 0, 5});
    // The slight turn makes each edge cross pixel rows and columns in steps, which is where
    // smoothing shows.
    turned.SetLocalEuler({0, 0, 12});
    AddUnlit(turned, {}, Square(3));
    const auto count = [this](auto&& which) {
        int pixels = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) pixels += which(At(x, y));
        }
        return pixels;
    };
    const auto isGrey = [](Color c) { return c != kBlack && c != kWhite; };

    Screen().QualityLevel = 6;
    DrawScene();
    EXPECT_EQ(count(isGrey), 0);
    // Without smoothing a pixel is either in or out, so this count stands for the square's area,
    // near 60 * 60 = 3600, and serves as the measure further down.
    const int white = count([](Color c) { return c == kWhite; });

    Screen().QualityLevel = 2;
    DrawScene();
    // Along each of the four sides, about 60 pixels long, most steps are blended away.
    EXPECT_GT(count(isGrey), 4 * 40);
    EXPECT_EQ(At(50, 50), kWhite);
    EXPECT_EQ(At(5, 5), kBlack);
    float brightness = 0;
    for (int y = 0; y < kSide; ++y) {
        // White adds 1, black 0 and a half-covered pixel 0.5, so the sum is again the area. The
        // tolerance of 2 percent is about 72 pixels.
        for (int x = 0; x < kSide; ++x) brightness += At(x, y).R;
    }
    EXPECT_NEAR(brightness, white, 0.02f * white);  // Blending moves no light from one side of an edge to the other.
}

TEST_F(RendererTest, FillsMasksAndCornersCutABox) {
    // Drawn is a pixel the shape must cover in white; Cut is one it must leave blue, mostly just
    // across the border.
    struct Case {
        FlatDraw Flat;
        IVec2 Drawn, Cut;
    };
    // FromRight at 0.3 covers the columns from 70 on, so 71 is drawn and 69 is not. Clockwise
    // starts at the top: an eighth reaches 45 degrees, which takes in (60, 10) at about 14 and
    // leaves out (90, 40) at about 76. The mask's second corner is its far end and lies outside,
    // so row 19 is drawn and row 20 is not. The line rises to the right because y points up.
    const Case cases[] = {
        {{.Style{.Radius = 40}}, {50, 1}, {5, 5}},
        {{.Style{.Tint = kClear, .Radius = 50, .Edge = 10}}, {50, 5}, {50, 15}},
        {{.Style{.Fill = FillMode::FromRight, .FillAmount = 0.3f}}, {71, 50}, {69, 50}},
        {{.Style{.Fill = FillMode::FromBottom, .FillAmount = 0.3f}}, {50, 71}, {50, 69}},
        {{.Style{.Fill = FillMode::Clockwise, .FillAmount = 0.125f}}, {60, 10}, {90, 40}},
        {{.Style{.Fill = FillMode::Clockwise, .FillAmount = 0.75f}}, {10, 60}, {10, 40}},
        {{.Mask = ScreenRect{{10, 10}, {40, 20}}}, {39, 19}, {39, 20}},
        {{.Style{.Picture = "icons/arrow-up-bold"}}, {50, 75}, {25, 75}},
        {{.What = FlatDraw::Kind::Line, .Points{{10, 10}, {90, 90}}, .Stroke = 8}, {70, 30}, {30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        DrawFlat(c.Flat);
        EXPECT_EQ(At(c.Drawn.x, c.Drawn.y), kWhite);
        EXPECT_EQ(At(c.Cut.x, c.Cut.y), kBlue);
    }
}

TEST_F(RendererTest, WhatAnOpaqueBoxHidesIsLeftOutUnseen) {
    // A panel as the pages have it: a soft shadow and a lip under a round face with an edge. At an opacity just
    // short of one, the face hides nothing and all is drawn; the pictures must match.
    const auto draw = [this](float opacity) {
        const auto box = [](Vec2 from, Vec2 size, BoxStyle style, float boxOpacity = 1) {
            // Here from counts from the bottom left, as y points up; the face at y 10 therefore
            // leaves 4 pixels of the lip at y 6 showing below it.
            return FlatDraw{.ToScreen = {1, 0, 0, -1, from.x, kSide - from.y},
                            .Opacity = boxOpacity,
                            .Size = size,
                            .Style = std::move(style)};
        };
        Draw({.Size = {kSide, kSide},
              .Flats = {
                  box({0, 0}, Vec2(kSide), {kGreen}),
                  box({2, 2}, {96, 90}, {.Tint = kBlack.WithAlpha(0.4f), .Radius = 20, .Softness = 8}),
                  box({6, 6}, {88, 84}, {.Tint = kRed, .Radius = 14}),
                  box({6, 10}, {88, 84}, {.Tint = kWhite, .Radius = 14, .Edge = 3, .EdgeColor = kBlue}, opacity)}});
        std::vector<Color> pixels;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) pixels.push_back(At(x, y));
        }
        return pixels;
    };
    const std::vector<Color> cut = draw(1), whole = draw(0.999f);
    for (std::size_t i = 0; i < cut.size(); ++i) {
        // At 0.999 the face lets a thousandth of what is beneath shine through, about a quarter of
        // one step in 255. The limit of 2.5 steps leaves room for rounding.
        const Vec3 difference = glm::abs(Vec3(cut[i].R, cut[i].G, cut[i].B) - Vec3(whole[i].R, whole[i].G, whole[i].B));
        ASSERT_LE(std::max({difference.x, difference.y, difference.z}), 2.5f / 255) << i % kSide << ", " << i / kSide;
    }
}

TEST_F(RendererTest, APageOverTheWholeScreenSparesTheViewsUnderIt) {
    AddCamera(Root());
    AddUnlit(Root(), {0, 0, 5}, Square(50, kRed));
    Screen().Size = {kSide, kSide};
    Step();
    // Counts draw calls instead of reading pixels, because a view hidden by a page looks the same
    // whether it was drawn or not.
    const auto callsUnder = [this](Vec2 from, float side, BoxStyle style, float opacity = 1) {
        Frame frame = Game->Compose();
        frame.Flats.push_back({.ToScreen = {1, 0, 0, -1, from.x, kSide - from.y},
                               .Opacity = opacity,
                               .Size = Vec2(side),
                               .Style = std::move(style)});
        return renderer_.Draw(frame).DrawCalls;
    };
    // The plain opaque page sets the count. Every case in the table lets something show through,
    // so it must cost more calls.
    const int hidden = callsUnder({0, 0}, kSide, {kGreen});
    EXPECT_EQ(callsUnder({-20, -20}, kSide + 40, {.Tint = kGreen, .Radius = 12}), hidden);  // Its corners lie off it.
    const std::tuple<const char*, Vec2, float, BoxStyle, float> shows[] = {
        {"a pixel short", {1, 0}, kSide, {kGreen}, 1},
        {"not quite opaque", {0, 0}, kSide, {kGreen}, 0.99f},
        {"see-through below", {0, 0}, kSide, {.Tint = kGreen, .BottomTint = kGreen.WithAlpha(0.5f)}, 1},
        {"round corners on it", {0, 0}, kSide, {.Tint = kGreen, .Radius = 12}, 1},
        {"a picture", {0, 0}, kSide, {.Picture = "theme/coin"}, 1},
    };
    for (const auto& [what, from, side, style, opacity] : shows) {
        EXPECT_GT(callsUnder(from, side, style, opacity), hidden) << what;
    }
}

TEST_F(RendererTest, AGrownPictureIsSharpenedOnAThreadAndTakenInALaterFrame) {
    // The coin, of 128 pixels, drawn at 400 with its middle at the screen's.
    const Frame frame{
        .Size = {kSide, kSide},
        .Flats = {{.ToScreen = {4, 0, 0, -4, -150, 250}, .Size = Vec2(100), .Style{.Picture = "theme/coin"}}}};
    // Goes past the fixture's Draw, whose loop would wait for the sharpened picture and never show
    // the soft one.
    const auto draw = [&] {
        renderer_.Draw(frame);
        return renderer_.ReadPixels().Rgba;
    };
    const std::vector<std::uint8_t> soft = draw();
    // A true result means that something has arrived, but it takes the next drawing to bring it
    // into the picture.
    ASSERT_TRUE(renderer_.AwaitPictures());
    const std::vector<std::uint8_t> sharp = draw();
    EXPECT_NE(soft, sharp);
    EXPECT_FALSE(renderer_.AwaitPictures());  // At the same size nothing more is asked.
    EXPECT_EQ(draw(), sharp);
}

TEST_F(RendererTest, FitsAPictureToItsBox) {
    Pixels flag{{40, 20}};  // Green, with the leftmost quarter red.
    for (int i = 0; i < 40 * 20; ++i) {
        const std::uint8_t red = i % 40 < 10 ? 255 : 0;
        flag.Rgba.insert(flag.Rgba.end(), {red, static_cast<std::uint8_t>(255 - red), 0, 255});
    }
    Pictures().Define("flag", flag);
    // Contain gives 100 by 50 in rows 25 to 75, so row 20 stays blue. Stretch makes the red
    // quarter 25 wide. Cover enlarges to 200 by 100 and cuts 50 from each side, which is all the
    // red. Slice keeps 9 columns at their size and stretches the one red column left to about 4,
    // so red ends before 20. Tile begins again at column 40.
    const std::tuple<PictureFit, IVec2, Color> cases[] = {
        {PictureFit::Contain, {10, 50}, kRed}, {PictureFit::Contain, {10, 20}, kBlue},
        {PictureFit::Stretch, {20, 5}, kRed},  {PictureFit::Cover, {5, 5}, kGreen},
        {PictureFit::Slice, {6, 50}, kRed},    {PictureFit::Slice, {20, 50}, kGreen},
        {PictureFit::Tile, {40, 50}, kRed},
    };
    for (const auto& [fit, pixel, color] : cases) {
        DrawFlat({.Style{.Picture = "flag", .Fit = fit, .SliceBorder = 9}});
        EXPECT_EQ(At(pixel.x, pixel.y), color) << static_cast<int>(fit);
    }
}

TEST_F(RendererTest, LettersOutlastAFullAtlas) {
    // Each of the 80 passes asks for the same large letter with a new stroke, from 10 to 49.5, so
    // the atlas has to make room again and again while the current letter stays whole.
    for (int outline = 20; outline < 100; ++outline) {
        DrawFlat(
            {.What = FlatDraw::Kind::Text, .Glyphs{{U'H', {-50, -50}}}, .FontSize = 380, .Stroke = outline * 0.5f});
        // The letter must be white inside and its outline black; blue at either pixel would mean
        // that a part is missing.
        ASSERT_EQ(At(10, 50), kWhite) << outline;
        ASSERT_EQ(At(46, 90), kBlack) << outline;
    }
}

TEST_F(RendererTest, JoinedLettersHaveNoSeam) {
    for (const float size : {21.4f, 28.0f, 33.3f, 90.0f}) {
        FlatDraw text{.What = FlatDraw::Kind::Text, .FontSize = size};
        // The form of beh that joins on both sides, so each letter's stroke must run into the next
        // one.
        constexpr char32_t kMiddleBeh = 0xFE92;
        // Letters stand exactly one advance apart and start off the picture at a fraction of a
        // pixel, so the joints fall at differing places within a pixel.
        for (float x = -10.3f; x < kSide; x += *Files.GlyphAdvance(kMiddleBeh) * size) {
            text.Glyphs.push_back({kMiddleBeh, {x, 50}});
        }
        DrawFlat(text);
        for (int x = 0; x < kSide - 2; ++x) {
            float brightest = 0;
            // The joining stroke lies within these rows. The blue ground has no red, so a column
            // without a nearly white pixel is a gap between two letters.
            for (int y = 40; y < 50; ++y) brightest = std::max(brightest, At(x, y).R);
            ASSERT_GT(brightest, 0.97f) << "size " << size << ", column " << x;
        }
    }
}

TEST_F(RendererTest, AStagedPictureIsUprightClearWithoutFringeAndMayUseAnother) {
    const auto define = [](std::uint8_t green) {
        Pictures().Define("inner", {{1, 1}, {0, green, 255, 255}});
        Pictures().DefineStaged("outer", {32, 32}, [](Node& stage) {
            // Without a background the stage is see-through, and the blue ground has to show
            // around the card.
            AddCamera(stage).Background.reset();
            // The card stands above the middle of the stage, so finding it in the upper half of
            // the picture shows that the result is upright.
            stage.AddChild("Card", {0, 2.6f, 0}).Add<Sprite>("inner", Vec2(4.3f));
        });
    };
    define(255);
    DrawFlat({.Style{.Picture = "outer"}});
    EXPECT_EQ(At(50, 25), Rgb(0x00FFFF));
    EXPECT_EQ(At(50, 75), kBlue);
    // Card and ground both have full blue, so a column with less of it can only be a dark fringe
    // where the card's edge was blended.
    for (int x = 0; x < kSide; ++x) ASSERT_GT(At(x, 25).B, 0.98f) << x;

    Restart();
    // The inner picture is now blue instead of cyan. Cyan at (50, 25) would mean that the staged
    // picture was kept from before the restart.
    define(0);
    DrawFlat({.Style{.Picture = "outer"}});
    EXPECT_EQ(At(50, 25), kBlue);
}

TEST_F(RendererTest, AStagedPictureLaysItsInterfaceOverItsView) {
    Pictures().DefineStaged("card", {32, 32}, [](Node& stage) {
        AddCamera(stage).Background.reset();
        AddUnlit(stage, {0, 0, 0}, Square(2.5f, kRed));
        // The band takes 8 of 32 units around the middle, rows 37.5 to 62.5 of the picture. The
        // red square reaches from row 25 to 75, so row 35 shows it uncovered.
        AddImage(AddRect(stage, "Sheet"), "Band", engine::At({0, 0}, {32, 8}), {.Tint = kGreen});
    });
    DrawFlat({.Style{.Picture = "card"}});
    EXPECT_EQ(At(50, 50), kGreen);
    EXPECT_EQ(At(50, 35), kRed);
    EXPECT_EQ(At(50, 10), kBlue);
}

TEST(FileAssets, DecodesOnlyWholePicturesWithinTheLimit) {
    platform::FileAssets assets(game::AssetsFolder());
    // The first pixel is almost clear, with an alpha of 4, and its colours must still come back
    // exactly.
    const Pixels pixels{{2, 1}, {1, 2, 3, 4, 250, 251, 252, 255}};
    const std::string png = assets.EncodePng(pixels);
    // The limit applies to the longer side: a picture 2 wide passes at 2 and is refused at 1.
    EXPECT_EQ(assets.DecodePicture(png, 2).value().Rgba, pixels.Rgba);
    EXPECT_FALSE(assets.DecodePicture(png, 1));
    // A PNG with its end cut off, the first bytes of a JPEG alone, and a vector picture: each must
    // give no result instead of a partial one.
    for (const std::string& bytes :
         {png.substr(0, png.size() - 20), std::string("\xFF\xD8\xFF"), std::string("<svg/>")}) {
        EXPECT_FALSE(assets.DecodePicture(bytes, 100));
    }
}

TEST(FileAssets, AMissingFontIsFatal) { EXPECT_THROW(platform::FileAssets("/nowhere"), FatalError); }

}  // namespace
