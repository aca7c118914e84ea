/*
 * Builds the newspaper page: a sheet with a masthead, a column of news and a scrolling page of
 * classifieds, all moved by one animator. BuildRozname makes the nodes from the back to the front,
 * then hands the page, the scroll view, the date label and the animator to the Rozname component,
 * which works them from then on. Lengths on the sheet are in sheet units, while the classifieds'
 * page has its own units, scaled by kPageScale. The canvas starts inactive.
 */
#include "economy/market/newspaper/newsprint.h"
#include "economy/market/newspaper/rozname.h"
#include "foundation/data/data_base.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

using namespace newsprint;
using engine::Clip;
using engine::Ease;

constexpr float kSheetWidth = 1232;
constexpr float kMargin = 22;
constexpr float kHeadHeight = 142;
constexpr float kNewsWidth = 270;
constexpr float kPageWidth = 640;  ///< In the page's own units.

void AddRule(Node& parent, const Place& place) { AddImage(parent, "Rule", place, {.Tint = kInk}); }

/// Returns the date's label. The top left corner stays blank, for the coin board.
Label& AddMasthead(Node& sheet) {
    Node& head = AddRect(sheet, "Masthead", TopBand(kHeadHeight, 0, kMargin));
    theme::AddText(head, "Name", At(anchor::kTop, {0, -48}, {300, 92}), Text("market.paper.name"), Type(62));
    for (const float side : {-1.f, 1.f}) {
        AddPicture(head, "Flourish", At(anchor::kTop, {side * 216, -52}, {132, 56}), "market/flourish");
    }
    // The close button covers 22 to 100 units from the sheet's right edge. The ear begins at 22 +
    // 92 = 114, so the two do not touch.
    Node& ear = AddImage(head, "Ear", Inside(anchor::kTopRight, {92, 16}, {186, 70}), {.Tint = kRedInk}).GetNode();
    theme::AddText(ear, "Section", Fill(4), Text("market.paper.section"), Type(34, kPaper));

    AddRule(head, BottomBand(4, 40));
    AddRule(head, BottomBand(1.5f, 4));
    // Motto, issue and date share one band, from 6 to 40 units above the masthead's foot, and are
    // kept apart by alignment alone. The two rules frame that band.
    const Place line = BottomBand(34, 6, 4);
    theme::AddText(head, "Motto", line, Text("market.paper.motto"), Type(20, kFadedInk));
    theme::AddText(head, "Issue", line, Text("market.paper.issue"), theme::Left(Type(20)));
    return theme::AddText(head, "Date", line, {}, theme::Right({.Size = 22, .Ink = kInk}));
}

/// The column of news. A taller screen has room for a further story.
void AddNews(Node& sheet) {
    // The column stretches with the sheet: its top is 142 below the sheet's top, and its height is
    // the sheet's less 154, which leaves 12 at the foot.
    Node& column = AddRect(sheet, "News",
                           {anchor::kBottomLeft,
                            anchor::kTopLeft,
                            anchor::kTopLeft,
                            {kMargin, -kHeadHeight},
                            {kNewsWidth, -kHeadHeight - 12}});
    AddRule(column, {anchor::kBottomRight, anchor::kTopRight, anchor::kCentre, {10, 0}, {1.5f, -8}});
    Node& stories = AddRect(column, "Stories");
    // The stories have fixed heights, so on a low screen the last ones are cut off here instead of
    // running over the sheet's edge.
    stories.Get<Rect>().Masks = true;

    float top = 4;
    // Hands out bands from the top down, each starting where the last ended: the lead takes 4 to
    // 86, the photo 86 to 232. The order of the calls is therefore the order on the page.
    const auto next = [&top](float height) { return TopBand(height, std::exchange(top, top + height)); };
    const auto story = [&](const std::string& key, float height) {
        AddRule(stories, next(1.5f));
        theme::AddText(stories, "Headline", next(42), Text(key + ".title"), theme::Right(Type(24, kRedInk)));
        theme::AddText(stories, "Story", next(height), Text(key + ".text"), theme::Right(Type(20, kFadedInk)));
    };
    theme::AddText(stories, "Lead", next(82), Text("market.paper.lead.title"), theme::Right(Type(29)));
    AddPicture(stories, "Photo", next(146), "market/news_photo");
    theme::AddText(stories, "Story", next(150), Text("market.paper.lead.text"), theme::Right(Type(20, kFadedInk)));
    story("market.paper.weather", 112);
    top += 14;
    story("market.paper.fortune", 170);
}

/// The one-line notices that fill the gap under each advert.
void AddNotices(Node& page, int count) {
    const std::vector<std::string> notices = TextList("market.paper.notices");
    const Vec2 size{Rozname::kAdvertSize.x, Rozname::kRowPitch - Rozname::kAdvertSize.y - 10};
    for (int i = 0; i < count; ++i) {
        // Half a row below its advert, in the gap before the next row; the box is 10 units lower
        // than that gap. Texts repeat when there are more adverts than notices, so the list must
        // not be empty.
        const Vec2 centre = Rozname::AdvertPosition(i) - Vec2(0, Rozname::kRowPitch / 2);
        Node& box = AddImage(page, "Notice", At(anchor::kTop, centre, size),
                             {.Tint = Rgb(0xE4D9BC), .Edge = 0.8f, .EdgeColor = kFadedInk})
                        .GetNode();
        // The page is scaled by kPageScale, so the division brings the letters to size 20 on the
        // sheet.
        theme::AddText(box, "Words", Fill(6, 0, 6, 0), notices[i % notices.size()], Type(20 / kPageScale, kFadedInk));
    }
}

/// The paper either spins in or is slid up. It takes no taps while it moves.
Animator& AddMotion(Node& canvas, Node& backdrop, Node& sheet, std::function<void()> onHidden) {
    // The clips' events run long after this function has returned. They hold the sheet's own Rect,
    // not a local, so the sheet must live as long as the animator.
    Rect& rect = sheet.Get<Rect>();
    const auto coming = [&](float seconds, Vec3 from, float degrees, float scale) {
        return Clip::Once(seconds)
            .Fade(backdrop, {{0, 0}, {0.2f, 1}})
            .Move(sheet, {{0, from}, {seconds, Vec3(0), Ease::Out}})
            .Turn(sheet, {{0, {0, 0, degrees}}, {seconds, Vec3(0), Ease::Out}})
            .Scale(sheet, {{0, scale}, {seconds, 1, Ease::Out}})
            .Event(0, [&rect] { rect.Touchable = false; })
            .Event(seconds, [&rect] { rect.Touchable = true; });
    };
    constexpr Vec3 kBelow{0, -1100, 0};
    constexpr float kGoing = 0.3f;

    auto& animator = canvas.Add<Animator>();
    animator.AddState("Hidden", Clip().Scale(sheet, {{0, 0.01f}}).Fade(backdrop, {{0, 0}}));
    // One and a half turns while growing from a twentieth of the size; the slide instead starts
    // 1100 units down, at full size and slightly tilted.
    animator.AddState("Spin", coming(0.65f, Vec3(0), 540, 0.05f));
    animator.AddState("Slide", coming(0.45f, kBelow, -14, 1));
    animator.AddState("Going", Clip::Once(kGoing)
                                   .Fade(backdrop, {{0, 1}, {kGoing, 0.01f}})
                                   .Move(sheet, {{0, Vec3(0)}, {kGoing, kBelow, Ease::In}})
                                   .Event(0, [&rect] { rect.Touchable = false; })
                                   .Event(kGoing, std::move(onHidden)));
    // With Random at 0 both arrivals match, so the spin has to stand before the slide, which takes
    // every other value.
    animator.AddTransition("Hidden", "Spin").When("Show", true).When("Random", 0);
    animator.AddTransition("Hidden", "Slide").When("Show", true);
    animator.AddTransition(Animator::kAnyState, "Going").When("Show", false);
    return animator;
}

}  // namespace

Rozname& BuildRozname(Node& parent) {
    Node& canvas = AddCanvas(parent, "Rozname", theme::order::kScenePage + 10);
    canvas.SetActive(false);
    Node& backdrop = theme::AddBackdrop(canvas, 0.75f);
    Node& sheet =
        AddRect(canvas, "Sheet", {anchor::kBottom, anchor::kTop, anchor::kCentre, {0, 0}, {kSheetWidth, -16}});
    AddImage(sheet, "NextLeaf", Fill(), {.Tint = Rgb(0xCFC3A4)}).GetNode().SetLocalEuler({0, 0, -0.6f});
    AddImage(sheet, "Paper", Fill(), {.Tint = kPaper, .BottomTint = Rgb(0xE9DDBF)});
    Label& date = AddMasthead(sheet);
    AddNews(sheet);

    const int count = DataBase::Instance().SecondHandCarsCount;
    // Two adverts to a row, rounded up: 7 adverts need 4 rows.
    const int rows = (count + 1) / 2;
    const float height = Rozname::kRowPitch * static_cast<float>(rows) + 10;
    Node& window = AddRect(sheet, "Classifieds", Fill(kMargin + kNewsWidth + 16, kHeadHeight, kMargin - 6, 12));
    // The scroll view measures the content in sheet units, hence the page's height times its
    // scale. Without the factor the scrolling would end at the wrong place.
    Node& content = AddRect(window, "Content", TopBand(height * kPageScale));
    auto& scroll = window.Add<engine::ScrollView>(content.Get<Rect>(), engine::ScrollView::Axis::Vertical);
    Node& page = AddRect(content, "Page", {anchor::kTop, anchor::kTop, anchor::kTop, {-14, 0}, {kPageWidth, height}});
    page.SetLocalScale(kPageScale);
    AddNotices(page, count);

    // Rozname needs the animator in its parts, so it does not exist yet. The callback looks it up
    // when the paper has gone, not now.
    Animator& motion = AddMotion(canvas, backdrop, sheet, [&canvas] { canvas.Get<Rozname>().Deactive(); });
    auto& paper = canvas.Add<Rozname>(Rozname::Parts{page, scroll, date, motion});
    theme::AddRoundButton(sheet, "CloseNewspaper", Inside(anchor::kTopRight, {kMargin, 12}, {78, 78}), "close",
                          theme::Role::Danger)
        .OnClick.Subscribe(paper, &Rozname::Hide);
    return paper;
}

}  // namespace game
