/*
 * Checks where rectangles, pictures and glyphs land, mostly by composing a frame and reading its
 * flat draws. Screens of other shapes scale the canvas, and rectangles are then worked out again
 * from their anchors. Label tests also watch the problem list, since a text that can't fit is
 * reported there when it is shown.
 */
#include "engine/core/utf8.h"
#include "engine/render/screen.h"
#include "support/screen_test.h"

namespace engine {
namespace {

class LayoutTest : public test::ScreenTest {
protected:
    /// The lines that a label draws, from the top, without blanks. At size 20 each glyph is 10 wide.
    std::string Lines(const std::string& text, Vec2 box, bool wrap, bool foreign = false) {
        Label& label = AddLabel(Page, "Text", At({0, 0}, box), text, {.Size = 20, .Wrap = wrap});
        label.Foreign = foreign;
        const Frame frame = Game->Compose();
        // Keeps this label out of the next frame, so that a later call finds its own glyphs in the
        // first draw.
        label.SetEnabled(false);

        std::u32string lines;
        const std::vector<PlacedGlyph>& glyphs = frame.Flats.at(0).Glyphs;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            // A pen lower than the one before it means a new line, written as a bar.
            if (i > 0 && glyphs[i].Pen.y < glyphs[i - 1].Pen.y) lines += U'|';
            lines += glyphs[i].Character;
        }
        return EncodeUtf8(lines);
    }
};

TEST_F(LayoutTest, RectanglesKeepToTheirAnchorsOnEveryShapeOfScreen) {
    const Rect& corner = AddRect(Page, "Corner", Inside(anchor::kTopRight, {20, 10}, {100, 50})).Get<Rect>();
    // Anchored across a parent that has no rectangle, so it must take its size from the page
    // further up.
    const Rect& rest = AddRect(Page.AddChild("NoRect"), "Rest", Fill(10, 20, 30, 40)).Get<Rect>();
    const Rect& band = AddRect(rest.GetNode(), "Band", TopBand(40, 0, 5)).Get<Rect>();

    Screen().Size = {640, 480};
    // The scale is the smaller of 640 / 1280 and 480 / 720, so 0.5: the right edge is 640 - 20 *
    // 0.5 = 630 and the top 10 * 0.5 = 5.
    EXPECT_EQ(corner.OnScreen(), (ScreenRect{{580, 5}, {630, 30}}));
    // At that scale the canvas is 1280 by 960, less 10 + 30 across and 20 + 40 down.
    EXPECT_EQ(rest.ActualSize(), Vec2(1240, 900));
    EXPECT_EQ(band.ActualSize(), Vec2(1230, 40));
    Screen().Size = {1680, 720};
    EXPECT_EQ(rest.OnScreen(), (ScreenRect{{10, 20}, {1650, 680}}));
    EXPECT_EQ(band.ActualSize(), Vec2(1630, 40));
    // Local points count from the pivot with y upwards: the corner's centre is at {1610, 35}, so y
    // is 35 - 30 = 5.
    EXPECT_EQ(corner.FromScreen({1620, 30}), Vec2(10, 5));
}

TEST_F(LayoutTest, ScaleAndTurnActAroundThePivot) {
    Node& needle = AddRect(Page, "Needle", {.Pivot = anchor::kBottom, .Size = {10, 100}});
    needle.SetLocalEuler({0, 0, 90});
    needle.SetLocalScale(2);
    // The middle of the needle's top end. Scaled, it is 200 from the pivot, and the turn of 90
    // degrees lays it to the left: 640 - 200 = 440.
    const Vec2 tip = needle.Get<Rect>().ToScreen() * Vec3(5, 100, 1);
    EXPECT_LT(glm::distance(tip, Vec2(440, 360)), 0.01f);
}

TEST_F(LayoutTest, DrawsGoByCanvasOrderAndInheritOpacityAndMasks) {
    Node& window = AddRect(Page, "Window", At({0, 0}, {100, 100}));
    window.Get<Rect>().Masks = true;
    window.Get<Rect>().Opacity = 0.5f;
    AddPicture(AddCanvas(window, "Over", 1), "Over", Fill(), "over");
    AddPicture(window, "Inside", Fill(-50), "inside");
    AddPicture(window, "Outside", At({500, 0}, {10, 10}), "outside");
    AddPicture(AddCanvas(Root(), "Under", -1), "Under", Fill(), "under");

    const std::vector<FlatDraw> flats = Game->Compose().Flats;
    for (const FlatDraw& flat : flats) Note(flat.Style.Picture);
    // Under was added last but has the lowest order, and Outside is dropped because it lies wholly
    // beyond the window's mask.
    ASSERT_EQ(TakeNotes(), "under inside over");
    EXPECT_EQ(flats[1].Mask, (ScreenRect{{590, 310}, {690, 410}}));
    EXPECT_EQ(flats[1].Opacity, 0.5f);
    // A nested canvas fills the whole screen and leaves the mask of the window around it.
    EXPECT_EQ(flats[2].Size, kCanvasSize);
    EXPECT_FALSE(flats[2].Mask);
}

TEST_F(LayoutTest, AStagedSheetIsDrawnThoughNothingWakes) {
    Pictures().DefineStaged("sign", {256, 64}, [](Node& stage) {
        AddImage(stage, "Board", Fill(), {});
        AddLabel(stage, "Name", Fill(), "abc");
    });
    Pictures().Photograph(*Pictures().Find("sign"), [](const Frame& frame) {
        ASSERT_EQ(frame.Flats.size(), 2u);
        EXPECT_EQ(frame.Flats[0].Size, Vec2(256, 64));
        EXPECT_EQ(frame.Flats[1].Glyphs.size(), 3u);
    });
}

TEST_F(LayoutTest, LinesBreakAndAreCutWhereTheirScriptEnds) {
    // A blank takes 10 as well, so "aa bb" fills the 50 exactly and cc must wrap.
    EXPECT_EQ(Lines("aa bb cc\nd", {50, 100}, true), "aabb|cc|d");
    // With a right-to-left letter in it, the text is read from its right end, so the first line is
    // taken from there and cc comes last.
    EXPECT_EQ(Lines("cc bb \uFE8D\uFE8D", {50, 100}, true), "bb\uFE8D\uFE8D|cc");
    EXPECT_EQ(Lines("abcdefg\uFFFD", {40, 30}, false, true), "abc…");
    // The ellipsis stands where reading ends, here on the left.
    EXPECT_EQ(Lines("abcdef\uFE8D", {40, 30}, false, true), "…ef\uFE8D");
    EXPECT_EQ(Lines("aaa bbb ccc", {50, 60}, true, true), "aaa|bbb…");
    // Digits become Persian ones, and a comma between digits becomes the Arabic thousands
    // separator; the last comma has no digit after it and stays.
    EXPECT_EQ(Lines("1,20\u0664,", {100, 30}, false), "\u06F1\u066C\u06F2\u06F0\u06F4,");
}

TEST_F(LayoutTest, ATextShrinksToFitAndOnlyAShownMisfitIsAProblem) {
    Label& label = AddLabel(Page, "Text", At({0, 0}, {100, 36}), "abcdefgh", {.Size = 30});
    Step();
    // At size 30 a glyph is 15 wide and eight need 120. The box gives 12.5 each, hence size 25,
    // while Measure still reports the size before shrinking.
    EXPECT_EQ(Game->Compose().Flats.at(0).FontSize, 25);
    EXPECT_EQ(label.Measure(), Vec2(120, 36));

    label.GetNode().SetActive(false);
    label.SetText("abcdefghijk");
    Step();
    EXPECT_TRUE(TakeProblems().empty());
    label.GetNode().SetActive(true);
    Step();
    EXPECT_EQ(TakeProblems().size(), 1u);
    // One glyph fits with ease, so this problem is about the replacement character itself.
    label.SetText("\uFFFD");
    Step();
    EXPECT_EQ(TakeProblems().size(), 1u);
}

TEST_F(LayoutTest, LabelsAreCheckedAgainOnANarrowerScreen) {
    Screen().Size = {1680, 720};
    AddLabel(Page, "Text", TopBand(40), std::string(150, 'a'));
    Step();
    EXPECT_TRUE(TakeProblems().empty());
    // 150 glyphs had 11.2 each on the wide screen and now have about 8.5, without any change to
    // the text.
    Screen().Size = {1280, 720};
    Step();
    EXPECT_EQ(TakeProblems().size(), 1u);
}

}  // namespace
}  // namespace engine
