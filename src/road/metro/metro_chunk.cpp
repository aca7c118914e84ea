/*
 * Builds a tunnel tile with an exit and every layout from the tuning, once, in the constructor.
 * Laying the tile again builds nothing: `Renew` hides all layouts, picks one at random and shows
 * its items. The exit only raises `OnEnd`; whether it is there at all is up to the owner, which
 * switches the `End` node.
 */
#include "road/metro/metro_chunk.h"

#include "art/city/street.h"
#include "foundation/data/enum_names.h"
#include "road/contacts.h"
#include "road/line_manager.h"
#include "road/objects/obstacle.h"
#include "road/pickups/lane_pickup.h"

namespace game {
namespace {

constexpr float kExitZ = 8;
constexpr float kFirstRowZ = 14;
constexpr float kRowPitch = 3;
// Row 0 stands at 14 and row 2 at 14 + 2 * 3 = 20. The last row must still lie on this tile, or
// its items would reach into the next.
static_assert(kFirstRowZ + (StreetTuning::kMetroRows - 1) * kRowPitch < art::kTileLength);

EnvironmentObject& BuildItem(Node& node, ObstacleType type) {
    if (type == ObstacleType::Coin) return node.Add<Coin>();
    if (type == ObstacleType::Helmet) return node.Add<EO_Helmet>();
    return BuildObstacle(node, type);
}

}  // namespace

Metro_Chunk::Metro_Chunk(int variant, LineManager& lines) : End(GetNode().AddChild("Exit", {0, 0, kExitZ})) {
    art::BuildTunnelTile(GetNode(), variant);
    art::BuildTunnelExit(End);
    // It begins before the gate, so that the bike is never seen to pass through the daylight.
    AddStandingBox(End, {2 * art::kKerbX, 4, 2}, layer::kUnseen);
    End.Add<BikeTrigger>([this] { OnEnd.Raise(); });
    for (const auto& items : StreetTuning::Get().Metro.Layouts) AddLayout(items, lines);
}

void Metro_Chunk::AddLayout(const std::vector<StreetTuning::MetroItem>& items, LineManager& lines) {
    Node& layout = *layouts_.emplace_back(&GetNode().AddChild("Layout"));
    for (const auto& [type, lane, row] : items) {
        Node& node = layout.AddChild(NameOf(type), {lines.X(lane), 0, kFirstRowZ + row * kRowPitch});
        EnvironmentObject& item = BuildItem(node, type);
        // These items are never placed through `Activate`, which would set both fields, so they
        // are set by hand.
        item.MyLineManager = &lines;
        item.CurrentLineNumber = lane;
    }
}

void Metro_Chunk::HideLayouts() {
    for (Node* layout : layouts_) layout->SetActive(false);
}

void Metro_Chunk::Renew() {
    HideLayouts();
    Node& layout = *Random().Pick(layouts_);
    layout.SetActive(true);
    // Showing the layout does not bring back items that were hidden one by one, so each is shown
    // again.
    for (EnvironmentObject* item : layout.FindAll<EnvironmentObject>()) item->RefreshActive();
}

}  // namespace game
