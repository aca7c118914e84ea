/*
 * Plots the next move of the bike from a snapshot of the match. The constructor measures the free
 * room in each lane; Plot then picks a lane to make for, an errand's or else the roomiest, and
 * steers at most one lane towards it. The speed is the lowest that the room ahead, the errand and
 * the traffic lights call for. PlotCourse builds a new reader for each call, so no plan is carried
 * over from one call to the next.
 */
#include "driver/road_reader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "road/contacts.h"
#include "road/environment_admin.h"
#include "road/people/passenger.h"
#include "road/tiles/crossroad_chunk.h"

namespace driver {
namespace {

using namespace game;

// Caps the measured room too, so lanes that are clear this far count as equally roomy.
constexpr float kSight = 80;
constexpr float kCruisingSpeed = 24;  ///< Under every speed limit.
constexpr float kSteeringSpeed = 3.2f;
constexpr float kBikeHalfLength = 1.1f;
constexpr float kSafetyGap = 4;  ///< Enough to get going and steer round a thing from a standstill.
// Rays start this far behind the bike, so that they also meet things alongside it.
constexpr float kLookBack = 12;

/// A place to stop at.
struct Errand {
    int Lane;
    float Distance;
};

class RoadReader {
public:
    explicit RoadReader(const CoreManager& match)
        : match_(match),
          road_(match.MyEnvironmentAdmin),
          bike_(match.MyCarController),
          lines_(bike_.MyLineController),
          lane_(lines_.CurrentLine),
          z_(bike_.Z()),
          deceleration_(0.75f * (bike_.Limits.BrakeReduceSpeed - bike_.Limits.OffToIdleAddSpeed)) {
        // RoomIn reads the other members, so the rooms are filled in only after those are set.
        for (int lane = 0; lane < lines_.Count(); ++lane) room_.push_back(RoomIn(lane));
    }

    Course Plot() const {
        // Leaving passengers come before new ones. NextDropOff takes the front of the list, so it
        // may run only when that is not empty.
        const std::optional<Errand> errand = bike_.WantExitPassengers().empty() ? NextPickUp() : NextDropOff();
        // An errand waits while an ambulance has yet to pass. In the bike's own lane it also needs
        // clear road to more than 1 beyond the stopping place.
        const bool reachable =
            errand && AmbulanceLane() < 0 && (errand->Lane != lane_ || room_[lane_] > errand->Distance + 1);
        const int wanted = reachable ? errand->Lane : RoomiestLane();
        // From lane 0 to lane 2 this gives 1, so the second lane change is left to a later call.
        const int side = (wanted > lane_) - (wanted < lane_);

        Course course{.Speed = std::min(kCruisingSpeed, SpeedToStopIn(room_[lane_] - kSafetyGap))};
        if (side != 0 && CanEnter(lane_ + side)) {
            // With the wanted side closed, the bike dodges to the other one, but only when less
            // than 8 is left ahead or an ambulance wants this lane.
            course.Steer = side;
        } else if (side != 0 && (room_[lane_] < 2 * kSafetyGap || lane_ == AmbulanceLane())) {
            course.Steer = CanEnter(lane_ - side) ? -side : 0;
        }
        if (reachable) {
            const float approach = SpeedToStopIn(errand->Distance);
            // In another lane than the errand's, the approach speed does not fall below MinSpeed +
            // 2, so the bike keeps moving while it still has to cross over.
            course.Speed = std::min(course.Speed, side == 0 ? approach : std::max(approach, bike_.MinSpeed() + 2));
        }
        // With a room of 3 the safety gap has already brought the speed to 0; steering lifts it to
        // 3.2 so the bike can get round the obstacle.
        if (course.Steer != 0 && room_[lane_] > 1) course.Speed = std::max(course.Speed, kSteeringSpeed);
        // The lights come last, so they can still bring a steering bike to a stop.
        course.Speed = std::min(course.Speed, SpeedForLights());
        return course;
    }

private:
    // From v² = 2ad: at a deceleration of 6, a distance of 12 allows a speed of 12. A negative
    // distance counts as 0 and gives 0.
    float SpeedToStopIn(float distance) const { return std::sqrt(2 * deceleration_ * std::max(distance, 0.f)); }

    static bool Crashes(const Node& node) {
        if (node.Tag == tag::kPolice || node.Tag == tag::kJumpRoadBaricade) return true;
        // Only an ambulance ahead is an obstacle; one coming from behind is left to AmbulanceLane.
        if (node.Tag == tag::kAmbulance) return node.Position().z > PlayerBike().Z();
        const auto* object = node.FindInParents<EnvironmentObject>();
        return node.Tag == tag::kObstacle && object && object->Field == ObstacleField::Stopple;
    }

    /// From the front wheel to the first thing that would crash the bike; 0 or less for one alongside.
    float RoomIn(int lane) const {
        float room = kSight;
        const auto notice = [&](float nearZ, float farZ) {
            // For a bike at z 100, a thing from 110 to 112 leaves 8.9. One from 98 to 99.5 still
            // overlaps the bike's rear at 98.9 and gives -3.1. What ends further back is ignored.
            if (farZ > z_ - kBikeHalfLength) room = std::min(room, nearZ - z_ - kBikeHalfLength);
        };
        const float y = bike_.CarTransform().Position().y + 0.3f;
        // Three rays across the lane also find a thing that covers only a part of it.
        for (const float aside : {-0.45f, 0.f, 0.45f}) {
            const engine::Ray ray{{lines_.X(lane) + aside, y, z_ - kLookBack}};
            for (const engine::RayHit& hit :
                 engine::RaycastAll(ray, kLookBack + kSight, ~engine::MaskOf(layer::kPlayer))) {
                if (Crashes(hit.Target->GetNode())) notice(hit.Point.z, hit.Point.z + hit.Target->Size.z);
            }
        }
        // A car that is pulling into the lane is not in it yet.
        for (const EnvironmentObject* object : road_.ActiveEnvironments()) {
            if (object->Type == ObstacleType::Car && object->CurrentLineNumber == lane && !match_.IsInOtherSide) {
                notice(object->Z() - 2.3f, object->Z() + 2.3f);
            }
        }
        return room;
    }

    /// The lane of an ambulance that has yet to pass, or -1.
    int AmbulanceLane() const {
        const EnvironmentObject* ambulance = road_.AmblanceActive ? road_.AmbulnaceActived : nullptr;
        return ambulance && ambulance->Z() < z_ + 5 ? ambulance->CurrentLineNumber : -1;
    }

    bool CanEnter(int lane) const {
        if (lane < 0 || lane >= lines_.Count() || lane == AmbulanceLane()) return false;
        // At speed 12 and a deceleration of 6, stopping takes 12, so 16 is needed. If the present
        // lane has only 5 left, more than 9 is enough, as that is still a gain.
        const float needed = bike_.Speed() * bike_.Speed() / (2 * deceleration_) + kSafetyGap;
        return room_[lane] > std::min(needed, std::max(room_[lane_], 0.f) + kSafetyGap);
    }

    int RoomiestLane() const {
        constexpr float kRoomForALaneChange = 8;
        int best = lane_;
        const auto worth = [this](int lane) {
            // Each lane of distance costs 8: from a lane with 30 free, one two lanes away must
            // have more than 46. A tie keeps the present lane, where the search starts.
            return lane == AmbulanceLane() ? -kSight : room_[lane] - kRoomForALaneChange * std::abs(lane - lane_);
        };
        for (int lane = 0; lane < lines_.Count(); ++lane) {
            if (worth(lane) > worth(best)) best = lane;
        }
        return best;
    }

    bool MayStopAt(float z) const {
        return !road_.Sections.Search(z - 4, z + 4, {SectionType::NoStop, SectionType::CrossRoad});
    }

    std::optional<Errand> NextPickUp() const {
        if (std::ssize(bike_.MyPassengers()) >= bike_.PassengerAvailbeNumber() || bike_.IsGhost()) return {};
        if (match_.IsInOtherSide || road_.PoliceIsAlert()) return {};
        for (const EnvironmentObject* object : road_.ActiveEnvironments()) {
            const auto* passenger = dynamic_cast<const Passenger*>(object);
            if (!passenger || passenger->CurrentPassenger() != StatePassenger::ReadyForEntering) continue;
            const float ahead = passenger->Z() - z_;
            if (ahead > -0.8f && ahead < kSight && !passenger->WithShipment && MayStopAt(passenger->Z())) {
                // The stop is 3.5 short of the passenger. One only 3 ahead gives -0.5, which means
                // to stop at once.
                return Errand{passenger->CurrentLineNumber, ahead - 3.5f};
            }
        }
        return {};
    }

    std::optional<Errand> NextDropOff() const {
        if (!MayStopAt(z_) || road_.PoliceIsAlert()) return {};
        const bool anywhere = bike_.WantExitPassengers().front()->CurrentMode() == ExitingMode::OutOfLentgh;
        // A distance of 0 stops the bike once it is in the right lane, which is the outermost on
        // the exit's side unless any will do.
        return Errand{anywhere ? lane_ : match_.CurrentExitPlanRight ? lines_.Count() - 1 : 0, 0};
    }

    float SpeedForLights() const {
        for (const SectionRef& section : road_.Sections.All()) {
            const auto* crossroad = dynamic_cast<const CrossroadChunk*>(section->MyChunk);
            if (!crossroad || match_.IsInOtherSide) continue;
            const float ahead = crossroad->SouthColider.Position().z - z_ - kBikeHalfLength;
            if (ahead < 0) continue;
            if (crossroad->MyCurrentTrafficLightState() == TrafficLightState::Green) continue;
            const float fullBraking = bike_.Speed() * bike_.Speed() / (2 * bike_.Limits.BrakeReduceSpeed);
            // A light that even full braking cannot stop for is ridden through: at speed 20 with a
            // brake of 10 the bike needs 20, so one 15 ahead is ignored.
            if (fullBraking < ahead) return SpeedToStopIn(ahead - 2);
        }
        return kCruisingSpeed;
    }

    // Members are initialised in this order. lines_, lane_ and z_ are read through bike_, so they
    // must stay below it.
    const CoreManager& match_;
    const EnvironmentAdmin& road_;
    const CarControler& bike_;
    const LineManager& lines_;
    const int lane_;
    const float z_;
    const float deceleration_;
    std::vector<float> room_;  ///< By lane.
};

}  // namespace

Course PlotCourse(const CoreManager& match) { return RoadReader(match).Plot(); }

}  // namespace driver
