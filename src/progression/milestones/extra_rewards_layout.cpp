/*
 * Builds the milestone page: two cards side by side, each with a prize, a goal, a progress bar and
 * a foot that shows one of three states. `AddMilestone` creates the nodes of a card and returns
 * them as the parts of an `ExtraRewardWindow`. The windows are then given to `ExtraRewards`, which
 * fills them when the page is shown. Until then the numbers are empty and the bars have no width.
 */
#include "foundation/data/data_base.h"
#include "foundation/data/necessary_info.h"
#include "foundation/services/time_waiter.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/theme.h"
#include "progression/milestones/extra_reward_window.h"
#include "progression/milestones/extra_rewards.h"

namespace game {
namespace {

struct Milestone {
    std::string Name;
    std::string Picture;
    std::string Prize;
    std::string Goal;
    std::string Unit;  ///< What follows the number that is left.
    Color Ground;
};

Rect& AddProgress(Node& card) {
    // Eight wider than the full bar, which leaves 4 free at either end.
    const Place place = Inside(anchor::kBottom, {0, 112}, {ExtraRewardWindow::kBarWidth + 8, 30});
    Node& track = theme::AddWell(card, "Track", place, 15);
    // Pinned by its right edge with a width of 0, so the bar grows leftwards when
    // `ExtraRewardWindow::Init` sets `Size.x`.
    const Place fromRight{anchor::kRight, anchor::kRight, anchor::kRight, {-4, 0}, {0, 22}};
    return AddImage(track, "GreenBar", fromRight, {.Tint = theme::kLime, .Radius = 11}).GetNode().Get<Rect>();
}

ExtraRewardWindow::Parts AddMilestone(Node& card, const Milestone& milestone) {
    Node& stage = AddImage(card, "Stage", TopBand(204, 14, 14),
                           {.Tint = milestone.Ground, .BottomTint = theme::kNavy, .Radius = 16})
                      .GetNode();
    // The rays are 420 high and the stage 204, so they have to be cut off at its edge.
    stage.Get<Rect>().Masks = true;
    theme::AddRays(stage, At({0, -20}, {420, 420}), theme::kCream);
    AddPicture(stage, "Prize", Fill(20, 8, 20, 0), milestone.Picture);
    theme::AddText(card, "Name", TopBand(52, 222, 14), milestone.Prize, theme::Sized(theme::kNumber, 32));
    theme::AddText(card, "Goal", TopBand(40, 274, 14), milestone.Goal, theme::Sized(theme::kBody, 24));

    // The button, the number left and the tick all share this place, since the window shows one of
    // them at a time.
    const Place foot = Inside(anchor::kBottom, {0, 18}, {358, 80});
    // The card's name becomes part of the button's name: "Videos" gives "ClaimVideos".
    auto& claim = theme::AddButton(card, "Claim" + milestone.Name, foot, Text("milestones.claim"), "gift");
    Node& left = theme::AddWell(card, "Left", foot);
    // The margin of 84 keeps the text clear of the round video button, which starts at 6 and is 72
    // wide, so ends at 78.
    Label& number = theme::AddText(left, "Number", TopBand(46, 2, 84), {}, theme::Sized(theme::kNumber, 32));
    theme::AddText(left, "Unit", BottomBand(32, 4, 84), milestone.Unit, theme::kCaption);
    Node& tick = AddRect(card, "Tick", foot);
    theme::AddHeading(tick, Fill(2), Text("milestones.claimed"), "check", theme::Role::Success);
    // The order must match the fields of `Parts`. The two nodes `left` and `tick` have the same
    // type, so swapping them would still compile.
    return {number, claim, left, tick, AddProgress(card)};
}

/// Only videos from the coin store and the rides count; this page has none of its own to play.
void AddVideoButton(Node& row) {
    auto& video = theme::AddRoundButton(row, "MilestoneVideo", Inside(anchor::kLeft, {6, 0}, {72, 72}), "movie");
    // A radius of 36 is half the button's 72, which makes the shade a circle that covers it.
    Image& wait = AddImage(video.Face(), "Wait", Fill(),
                           {.Tint = theme::kDeep.WithAlpha(0.6f), .Radius = 36, .Fill = engine::FillMode::Clockwise});
    auto& waiter = video.GetNode().Add<TimeWaiter>(wait, NecessaryInfo::Instance().TimeToShowAd);
    video.OnClick.Subscribe(waiter, [&waiter] {
        // Pressing does nothing as long as the waiter refuses.
        if (waiter.CanShow()) SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::NoVideoAdAvailbe);
    });
}

}  // namespace

ExtraRewards& BuildExtraRewards(Node& canvas) {
    Node& root = AddRect(canvas, "MilestonePage");
    const theme::Page page =
        theme::AddPage(root, "Page", Text("milestones.title"),
                       {.Size = {960, 560}, .Icon = "trophy", .CloseName = "CloseMilestones", .ShowsItself = true});
    // Clear of the coin board.
    page.Close->GetNode().Get<Rect>().SetPlace(At(anchor::kTopLeft, {2, -38}, {76, 76}));

    Node& riding = theme::AddCard(page.Body, "Distance", theme::Share(0, 2, 20)).GetNode();
    auto& distance = riding.Add<ExtraRewardWindow>(AddMilestone(
        riding, {.Name = "Distance",
                 .Picture = ExtraRewards::kBenzAvatar,
                 .Prize = Text("milestones.card"),
                 .Goal = Text("milestones.distance.goal", MathHelper::GetStringWithComma(ExtraRewards::kDistance)),
                 .Unit = Text("milestones.distance.left"),
                 .Ground = theme::kTeal}));

    // The same index as in `ClaimRider`, so the rider pictured here is the one who is unlocked.
    const DataBase::Driver& rider = DataBase::Instance().Drivers.at(ExtraRewards::kRider);
    Node& watching = theme::AddCard(page.Body, "Videos", theme::Share(1, 2, 20)).GetNode();
    // Kept in a variable because the video button needs the `NonFullObj` node before the parts go
    // to the window.
    const ExtraRewardWindow::Parts parts =
        AddMilestone(watching, {.Name = "Videos",
                                .Picture = rider.DefultSprite,
                                .Prize = rider.FarsiName,
                                .Goal = Text("milestones.videos.goal", ExtraRewards::kVideos),
                                .Unit = Text("milestones.videos.left"),
                                .Ground = theme::kCoral});
    // As a child of that node, the button disappears with it once the goal is reached.
    AddVideoButton(parts.NonFullObj);

    // The component sits on `root` and switches `page.Root`, so closing the page does not switch
    // off its own node. Its constructor subscribes to both windows, which must therefore exist
    // already, and closes the page.
    auto& rewards = root.Add<ExtraRewards>(page.Root, distance, watching.Add<ExtraRewardWindow>(parts));
    page.Close->OnClick.Subscribe(rewards, &ExtraRewards::Close);
    return rewards;
}

}  // namespace game
