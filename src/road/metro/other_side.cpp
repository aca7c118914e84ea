/*
 * Lays a tunnel from a fixed set of tiles and moves it along with the bike. `Play` lays all tiles
 * from just behind the bike, `Update` takes each one that falls behind and lays it again at
 * `endZ_`, and `Stop` ends this when an exit is reached. `timer_` counts the time below and
 * decides whether a newly laid tile has an exit. `Metro_Intro` is the way in from the street.
 */
#include "road/metro/other_side.h"

#include "art/props/markers.h"
#include "road/contacts.h"
#include "road/metro/metro_chunk.h"
#include "road/road.h"
#include "road/road_match.h"
#include "road/road_vehicle.h"

namespace game {
namespace {

/// The tunnel reaches at least this far behind the bike.
constexpr float kBehind = 10;

const StreetTuning::MetroRules& Rules() { return StreetTuning::Get().Metro; }

}  // namespace

OtherSide::OtherSide(LineManager& lines) {
    chunks_ = MakeHiddenChunks(GetNode(), Rules().PreCount + 1, [&](Node& node, int variant) -> Chunk& {
        auto& tile = node.Add<Metro_Chunk>(variant, lines);
        tile.OnEnd.Subscribe(*this, &OtherSide::Stop);
        return tile;
    });
}

void OtherSide::Play() {
    // Drops the delayed hiding from an earlier `Stop`, which would otherwise take the new tunnel
    // away.
    CancelCalls();
    HideChunks();
    isActive_ = true;
    timer_ = 0;
    endZ_ = PlayerBike().Z() - kBehind;
    // The bike comes down on this tile, so nothing may stand in it.
    MakeNewChunk().HideLayouts();
    while (FirstHidden(chunks_)) MakeNewChunk();
    CurrentMatch().GoOtherSide();
}

void OtherSide::Stop() {
    // Makes a second call harmless, so the match is told just once per detour.
    if (!std::exchange(isActive_, false)) return;
    After(1, [this] { HideChunks(); });
    CurrentMatch().GoGround();
}

void OtherSide::Update() {
    if (!isActive_) return;
    for (Chunk* tile : chunks_) {
        // A tile that ends at 80 stays until the bike is past 90.
        if (tile->EndZ() + kBehind >= PlayerBike().Z()) continue;
        tile->Deactive();
        MakeNewChunk();
    }
    timer_ += Time().Delta();
}

// Needs a hidden tile: `Update` hides one just before each call, and `Play` checks for one or has
// hidden them all. Tiles already laid keep their exit setting, so after the set time exits appear
// only at the far end.
Metro_Chunk& OtherSide::MakeNewChunk() {
    auto& tile = static_cast<Metro_Chunk&>(*FirstHidden(chunks_));
    tile.Activate({0, -kMetroDepth, endZ_});
    tile.End.SetActive(timer_ > Rules().TimeToExit);
    endZ_ = tile.EndZ();
    return tile;
}

void OtherSide::HideChunks() {
    for (Chunk* tile : chunks_) tile->Deactive();
}

Metro_Intro::Metro_Intro() : EnvironmentObject(ObstacleType::MetroIntro) {
    const Vec3 size = art::BuildMetroEntrance(GetNode().AddChild("Model"));
    AddStandingBox(GetNode(), size, layer::kKeepClear, {}, size.z / 2);
}

void Metro_Intro::Activate(int lineNumber, float z, LineManager& lines) {
    isUsed_ = false;
    EnvironmentObject::Activate(lineNumber, z, lines);
}

void Metro_Intro::OnTriggerEnter(Collider& other) {
    // One placement starts one detour, even if the bike touches the box again; `Activate` rearms
    // it.
    if (IsPlayer(other) && !std::exchange(isUsed_, true)) OtherSide::Instance().Play();
}

}  // namespace game
