/*
 * Solves a seated figure's joints against the bike it rides, afresh each frame. The two public
 * functions find or add one component on the figure's root. Mounting hangs that root on the bike
 * and poses it at once; later updates check that it still hangs under the bike's body, ease the
 * bike's animator inputs into a few fields, and pose again. The trunk must be posed before the
 * limbs, because hands and feet are aimed in the space of the chest and hips.
 */
#include "art/people/riding.h"

#include <algorithm>
#include <cmath>

#include "art/people/look.h"
#include "engine/animation/animator.h"

namespace game::art {
namespace {

using engine::Euler;

constexpr float kSeatToHips = 0.075f;
constexpr float kFullTuckSpeed = 28;

/// Where `node` lies in the space of `space`; exact however far down the road both are.
Vec3 PlaceIn(const Node& space, const Node& node, Vec3 offset = Vec3(0)) {
    // The positions are subtracted before the cast to `Vec3`; cast first, two large positions
    // would lose the small difference between them.
    const engine::Pose &from = space.WorldPose(), &to = node.WorldPose();
    return glm::inverse(from.Rotation) * (Vec3(to.Position - from.Position) + to.Rotation * (offset * to.Scale)) /
           from.Scale;
}

/// Bends the limb that starts at `upper` until the point `beyond` its end lies on `target`, or as near as it reaches.
/// The middle joint points towards `bend`. Both are in the space of the limb's parent. `fold` is 1 for a knee and -1
/// for an elbow.
void Reach(Node& upper, Node& lower, const Node& end, float beyond, Vec3 target, Vec3 bend, float fold) {
    // Bone lengths come from the joints' own offsets, so no limb size is assumed here.
    const float a = glm::length(lower.LocalPosition()), b = glm::length(end.LocalPosition()) + beyond;
    // `target` must not lie on the upper joint itself, as a zero vector has no direction.
    const Vec3 way = target - upper.LocalPosition(), along = glm::normalize(way);
    // Keeps the triangle solvable for `acos`. With bones of 0.27 and 0.295 the distance stays
    // within 0.1695 and 0.5644, so a target out of reach gets a nearly straight limb pointing at
    // it.
    const float distance = std::clamp(glm::length(way), 0.3f * (a + b), 0.999f * (a + b));
    // The law of cosines gives the angles at the upper and the middle joint. With a, b and
    // distance all 0.3 both are 60 degrees, and the lower bone folds by 180 - 60 = 120.
    const float opening = std::acos((a * a + distance * distance - b * b) / (2 * a * distance));
    const float inner = std::acos((a * a + b * b - distance * distance) / (2 * a * b));

    // Only the part of `bend` at right angles to the limb counts, so `bend` must not run parallel
    // to it.
    const Vec3 aside = glm::normalize(bend - along * glm::dot(bend, along));
    const Vec3 down = along * std::cos(opening) + aside * std::sin(opening);
    const Vec3 outwards = aside * std::cos(opening) - along * std::sin(opening);
    // Bones hang along their own negative y, hence `-down` as the up direction. `fold` turns the
    // facing and the lower joint's angle together; changing one alone would bend the limb away
    // from its target.
    upper.SetLocalRotation(engine::LookRotation(outwards * fold, -down));
    lower.SetLocalEuler({fold * (180 - glm::degrees(inner)), 0, 0});
}

/// Keeps a figure in its seat for as long as its root hangs under the bike's body.
class InTheSaddle : public Component {
public:
    explicit InTheSaddle(const Figure& figure) : figure_(figure) {}

    // The root is hung before posing, since the grips and pegs are measured through world poses.
    void Mount(const Bike& bike, bool driving) {
        bike_.emplace(bike);
        body_ = bike.Body;
        driving_ = driving;
        figure_.Root.SetParent(driving ? bike.Seat : bike.Pillion);
        figure_.Root.SetLocalPose({});
        SetSeated(true);
        Pose();
    }

private:
    struct Side {
        float Sign;
        Joint Arm, Forearm, Hand, Thigh, Shin, Foot;
    };
    static constexpr Side kSides[] = {
        {-1, Joint::LeftArm, Joint::LeftForearm, Joint::LeftHand, Joint::LeftThigh, Joint::LeftShin, Joint::LeftFoot},
        {1, Joint::RightArm, Joint::RightForearm, Joint::RightHand, Joint::RightThigh, Joint::RightShin,
         Joint::RightFoot}};

    void LateUpdate() override {
        // Climbs from the root to the bike's body. Without it the loop ends on null, and `bike_`
        // is not read.
        const Node* above = figure_.Root.Parent();
        while (above && above != body_.Get()) above = above->Parent();
        SetSeated(above != nullptr);
        if (!above) return;

        const Animator& inputs = bike_->BodyAnimator;
        const float speed = inputs.GetFloat("Speed"), step = Time().Delta();
        const bool braking = inputs.GetBool("Brake") && speed > 0;
        // Gas wins over the brake. At speed 14 with gas the goal is 16 * 0.5 + 12 = 20 degrees.
        const float tuck = 16 * engine::Clamp01(speed / kFullTuckSpeed) + (inputs.GetBool("Gas") ? 12
                                                                           : braking             ? 9
                                                                                                 : 0);
        tuck_ = engine::Lerp(tuck_, tuck, 7 * step);
        turn_ = engine::Lerp(turn_, inputs.GetFloat("ChangeLineRight") - inputs.GetFloat("ChangeLineLeft"), 12 * step);
        // At 4 a second the foot takes a quarter of a second to go down or come up.
        footDown_ = engine::MoveTowards(footDown_, speed < 1 && !inputs.GetBool("Gas") ? 1 : 0, 4 * step);
        // Wraps where the sines in `Pose` all complete whole turns: factors 2, 0.7 and 0.9 give
        // 20, 7 and 9. Another period or factor could make the figure jerk.
        clock_ = std::fmod(clock_ + step, 20 * engine::kPi);
        Pose();
    }

    // Acts on changes only; the ground shadow and the held prop are hidden while riding.
    void SetSeated(bool seated) {
        if (seated == seated_) return;
        seated_ = seated;
        figure_.Shadow.SetActive(!seated);
        figure_.Prop.SetActive(!seated);
    }

    void Pose() const {
        Node& hips = figure_[Joint::Hips];
        const float rest = driving_ ? engine::Eased(engine::Ease::Smooth, footDown_) : 0;
        // At rest the hips slide left and sink, towards the foot that goes down.
        hips.SetLocalPosition({0.03f * turn_ - 0.06f * rest, kSeatToHips - 0.03f * rest, driving_ ? 0 : -0.04f});

        // He bends further than the bike asks if his arms are short.
        float lean =
            (driving_ ? bike_->RiderLean + tuck_ : (bike_->RiderLean + tuck_) * 0.5f - 10) + std::sin(clock_ * 2);
        const float peek = driving_ ? 0 : -11;  // A passenger looks past the rider's right shoulder.
        // Leans on by a quarter degree at a time until both grips are in reach, or 70 degrees. The
        // joints are set inside the loop because the test measures from the chest. A passenger
        // passes once.
        do {
            hips.SetLocalEuler({lean * 0.45f, 0, 0});
            figure_[Joint::Chest].SetLocalEuler({lean * 0.55f, 8 * turn_, peek - 9 * turn_});
        } while (driving_ && !ReachesGrips() && (lean += 0.25f) < 70);
        const float glance = driving_ ? 14 * rest * std::sin(clock_ * 0.7f) : 38 + 10 * std::sin(clock_ * 0.9f);
        // The head takes back 85% of the lean: at 40 degrees it is tilted back by 34.
        figure_[Joint::Head].SetLocalEuler({-lean * 0.85f, 14 * turn_ + glance, 12 * turn_ + peek / 2});

        for (const Side& side : kSides) {
            PoseArm(side);
            PoseLeg(side, side.Sign < 0 ? rest : 0);
        }
    }

    Vec3 GripOf(const Side& side) const {
        return PlaceIn(figure_[Joint::Chest], side.Sign < 0 ? bike_->LeftGrip : bike_->RightGrip);
    }

    bool ReachesGrips() const {
        return std::ranges::all_of(kSides, [&](const Side& side) {
            // Bones of 0.27 and 0.24 plus the palm reach 0.565, and 97% of that, 0.548, must do,
            // which leaves the elbows slightly bent.
            const float reach =
                kPalmReach - figure_[side.Forearm].LocalPosition().y - figure_[side.Hand].LocalPosition().y;
            return glm::distance(GripOf(side), figure_[side.Arm].LocalPosition()) < 0.97f * reach;
        });
    }

    void PoseArm(const Side& side) const {
        const Vec3 target =
            driving_ ? GripOf(side) : PlaceIn(figure_[Joint::Chest], bike_->Seat, {side.Sign * 0.21f, 0.27f, -0.04f});
        Reach(figure_[side.Arm], figure_[side.Forearm], figure_[side.Hand], kPalmReach, target,
              {side.Sign, -0.7f, -0.3f}, -1);
        // `Reach` counted the palm as straight on from the forearm, so a turned hand would miss
        // the grip.
        figure_[side.Hand].SetLocalRotation(engine::kNoRotation);
    }

    /// `down` takes the foot from its peg to the ground.
    void PoseLeg(const Side& side, float down) const {
        const Vec3 mirror{side.Sign, 1, 1};
        const Vec3 peg =
            driving_ ? bike_->RightPeg.LocalPosition() : bike_->Pillion.LocalPosition() + Vec3(0.34f, -0.44f, 0.1f);
        const Vec3 ground{0.35f, 0.04f, bike_->Seat.LocalPosition().z + 0.12f};
        // Worked out for the right foot and mirrored for the left. `Reach` aims the ankle, so the
        // target lies above the sole.
        const Vec3 ankle = (engine::Lerp(peg, ground, down) + Vec3(0, kAnkleHeight, -0.04f)) * mirror;
        Reach(figure_[side.Thigh], figure_[side.Shin], figure_[side.Foot], 0,
              PlaceIn(figure_[Joint::Hips], bike_->Body, ankle), Vec3(driving_ ? 0.45f : 0.8f, 0.4f, 1) * mirror, 1);
        // Set in world space after the shin is solved, so the foot keeps its angle to the bike
        // however the leg bends.
        figure_[side.Foot].SetRotation(bike_->Body.Rotation() * Euler({6 + 18 * down, side.Sign * 12, 0}));
    }

    Figure figure_;
    std::optional<Bike> bike_;  ///< Good while `body_` lives.
    Handle<Node> body_;
    bool driving_ = false;
    bool seated_ = false;
    float tuck_ = 0;      ///< Degrees.
    float turn_ = 0;      ///< From -1 to the left to 1 to the right.
    float footDown_ = 0;  ///< From 0 to 1.
    float clock_ = 0;
};

InTheSaddle& SaddleOf(const Figure& figure) {
    auto* saddle = figure.Root.Find<InTheSaddle>();
    // A second mount reuses the component, along with the `Figure` it was first given.
    return saddle ? *saddle : figure.Root.Add<InTheSaddle>(figure);
}

}  // namespace

void SeatRider(const Figure& figure, const Bike& bike) {
    // Nothing here switches the animator on again after the ride.
    figure.Motion.SetEnabled(false);
    SaddleOf(figure).Mount(bike, true);
}

// The animator stays on, so its clips show as soon as posing stops.
void SeatPillion(const Figure& figure, const Bike& bike) { SaddleOf(figure).Mount(bike, false); }

}  // namespace game::art
