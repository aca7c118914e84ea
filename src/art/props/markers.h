// What tells a rider where to stop, where to go and what is forbidden. Each builder fills `node` with a thing that
// stands on the node's origin and is met from -z.
#pragma once

#include <string>

#include "engine/render/mesh.h"
#include "foundation/data/road_kinds.h"
#include "foundation/vocabulary.h"

namespace game::art {

/// The square picture of a sign, with a clear background.
std::string RuleSignPicture(TrafficBoardType type);
/// That sign on its pole, for the kerb.
void BuildRuleSign(Node& node, TrafficBoardType type);

/// The marked zone of a waiting passenger, centred on the node, with a pin that bobs above it.
void BuildPassengerZone(Node& node, Vec2 widthAndLength = {2.3f, 5});

enum class Badge { Parcel, Vip };
/// A round badge that faces the camera, centred on the node: for above a passenger's head.
void BuildBadge(Node& node, Badge badge);

enum class Beacon { Danger, Prize, Charity };
/// Says from afar what a small thing is, with a sign `height` above it: a warning triangle, a star or a heart. The sign
/// keeps its size on the screen, and shrinks away as the thing itself becomes plain to see.
void AddBeacon(Node& node, Beacon beacon, float height);

/// A strip with arrows, centred on the node, that runs beside the bike while a passenger wants to get off. It takes
/// the `Tint` of `surface`, which the markers of both sides can share; its arrows point to the right or the left.
void BuildDropOffMarker(Node& node, bool right, engine::MaterialRef surface);
/// A surface for drop-off markers.
engine::MaterialRef MakeMarkerMaterial();

/// The stopping zone of a delivery, one lane wide, from the node `length` along +z, under a gate with a post box.
/// Returns the size of a box around the zone.
Vec3 BuildDeliveryPost(Node& node, float length = 12);

/// The mouth of the metro, one lane wide, from the node along +z. Returns the size of a box around it.
Vec3 BuildMetroEntrance(Node& node);

struct LaneAlarm {
    Node& Arrows;
    Animator& ArrowAnimator;  ///< Its `Speed`, from 0.1 to 1, hurries the arrows; the trigger "Blink" flashes them.
};
/// The red strip that warns of an ambulance in this lane. It reaches from behind the node to well ahead of it.
LaneAlarm BuildLaneAlarm(Node& node);

}  // namespace game::art
