/*
 * Builds what the football event needs: a pool entry that makes balls for the road, and the board
 * with its labels, bar and motions. BuildFootballScoreboard creates the widgets first and then
 * hands references to them to FootballEvent_Scoreboard, the component that balls look up when they
 * are taken or missed.
 */
#include "minigames/football/football_ride.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "foundation/ui/theme.h"
#include "minigames/football/ball.h"
#include "minigames/football/scoreboard.h"
#include "road/environment_admin.h"

namespace game {
namespace {

using engine::Clip;

/// A ball taken makes the board hop, a full row makes it dance, and a miss shakes it.
Animator& AddBoardMotions(Node& board, Node& icon) {
    auto& animator = board.Add<Animator>();
    animator.AddState("Idle");
    // Only the icon swells, to 1.45 at 0.12 seconds, and is back at 1 by the end. The other clips
    // also finish in the rest pose, so the return to Idle shows no jump.
    animator.AddState("Ball", Clip::Once(0.3f).Scale(icon, {{0, 1}, {0.12f, 1.45f}, {0.3f, 1}}));
    // The icon makes two whole turns: 720 degrees looks the same as 0.
    animator.AddState("Dance", Clip::Once(1)
                                   .Scale(board, {{0, 1}, {0.2f, 1.12f}, {0.4f, 0.97f}, {0.6f, 1.1f}, {1, 1}})
                                   .Turn(icon, {{0, Vec3(0)}, {1, {0, 0, 720}}}));
    // The swings shrink from 4 degrees to 2 and end at 0, so the shake dies away.
    animator.AddState("Miss", Clip::Once(0.4f).Turn(board, {{0, Vec3(0)},
                                                            {0.08f, {0, 0, 4}},
                                                            {0.16f, {0, 0, -4}},
                                                            {0.24f, {0, 0, 3}},
                                                            {0.32f, {0, 0, -2}},
                                                            {0.4f, Vec3(0)}}));
    // Each motion can also start from itself or cut into another, so a second ball during a hop
    // starts the hop again. The trigger has the same name as the state it leads to, and Idle has
    // none because it is reached only when a clip ends.
    for (const char* from : {"Idle", "Ball", "Dance", "Miss"}) {
        for (const char* to : {"Ball", "Dance", "Miss"}) animator.AddTransition(from, to).OnTrigger(to);
    }
    for (const char* state : {"Ball", "Dance", "Miss"}) animator.AddTransition(state, "Idle").AtEnd();
    return animator;
}

}  // namespace

FootballEvent_Scoreboard& BuildFootballScoreboard(Node& root) {
    Node& canvas = AddCanvas(root, "Football board");
    Node& board = theme::AddPanel(canvas, "Scoreboard", At(anchor::kTopLeft, {166, -196}, {300, 108}));
    Image& icon = theme::AddIcon(board, "Ball", Inside(anchor::kTopRight, {14, 8}, {40, 40}), "soccer", theme::kCream);
    Label& level = theme::AddText(board, "Level", Inside(anchor::kTopRight, {60, 8}, {226, 40}), {},
                                  theme::Right(theme::Sized(theme::kBody, 24)));
    Slider& bar = theme::AddBar(board, "Progress", Inside(anchor::kBottomRight, {14, 16}, {176, 30}), theme::kLime);
    // The count is a child of the bar and fills it, so it stays over the bar wherever that is
    // placed.
    Label& count = theme::AddText(bar.GetNode(), "Count", Fill(), {}, theme::Sized(theme::kOverScene, 22));
    Label& reward = theme::AddPrice(board, "Reward", Inside(anchor::kBottomLeft, {10, 12}, {96, 40}));
    Animator& motions = AddBoardMotions(board, icon.GetNode());
    return canvas.Add<FootballEvent_Scoreboard>(FootballEvent_Scoreboard::Parts{
        .Bar = bar, .BallCount = count, .Reward = reward, .LevelName = level, .Board = motions});
}

void BuildFootballRide(Node& root, EnvironmentAdmin& road) {
    // The pool is given a function, not a ball: it adds the Ball component to whatever node it is
    // called with.
    road.GivePool(SpawnKind::Ball, {[](Node& node) -> EnvironmentObject& { return node.Add<Ball>(); }});
    BuildFootballScoreboard(root);
}

}  // namespace game
