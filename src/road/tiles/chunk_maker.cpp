/*
 * Keeps the road going by joining a tile at the far end and hiding the nearest one. Follow picks a
 * tile, Join places it and records its section, and the chain then drops its front. Tiles come
 * from three stocks and return to them just by being hidden. The crossroad timer, the ridden
 * distance and a pending order steer the choice, while the shared section list keeps tiles and
 * rules from clashing.
 */
#include "road/tiles/chunk_maker.h"

#include "art/city/street.h"
#include "road/road_match.h"
#include "road/road_tuning.h"
#include "road/tiles/alley_chunk.h"
#include "road/tiles/crossroad_chunk.h"
#include "road/tiles/street_chunk.h"

namespace game {
namespace {

constexpr std::size_t kLaidTiles = 5;
/// How far into a new tile other sections are looked for.
constexpr float kWindow = 30;

// Follow asks for a new tile while all five are still laid, so the stock needs at least a sixth.
static_assert(art::kStreetTileCount > kLaidTiles, "a street tile must always be free");

}  // namespace

ChunkMaker::ChunkMaker(float startZ)
    : streets_(MakeHiddenChunks(GetNode(), art::kStreetTileCount, BuildStreetChunk)),
      alleys_(MakeHiddenChunks(GetNode(), art::kAlleyTileCount, BuildAlleyChunk)),
      crossroads_(MakeHiddenChunks(GetNode(), art::kCrossroadTileCount, BuildCrossroadChunk)) {
    while (chain_.size() < kLaidTiles) {
        const float z = chain_.empty() ? startZ : LastChunk().EndZ();
        chain_.emplace_back(GetFreeChunk(ChunkType::Noraml))->Activate({0, 0, z});
    }
}

void ChunkMaker::Update() { MakingTimeCrossRoad += Time().Delta(); }

void ChunkMaker::Follow(float referenceZ, SectionList& sections, bool plainOnly) {
    // The second tile's start is the first one's end. Each call joins one tile at most.
    if (referenceZ <= chain_[1]->StartZ()) return;
    // An order outranks `plainOnly`.
    Chunk* tile = plainOnly && !Ordered ? GetFreeChunk(ChunkType::Noraml) : Choose(sections);
    // With no tile the chain stays as it is, and the next call tries again.
    if (!tile) return;
    Join(*tile, sections);
    chain_.front()->Deactive();
    chain_.pop_front();
}

void ChunkMaker::ArmTrafficRule(float ridden) {
    const RoadTuning::TileRules& rules = RoadTuning::Get().Tiles;
    riddenSinceRule_ += ridden;
    if (riddenSinceRule_ <= rules.RuleDistance) return;
    riddenSinceRule_ = 0;
    // A rule that is already waiting for a plain tile stays armed whatever this draw would give.
    CanMakeSection = CanMakeSection || Random().Value() < rules.RuleChance;
}

Chunk* ChunkMaker::GetFreeChunk(ChunkType type) {
    if (type == ChunkType::Alley) return FirstHidden(alleys_);
    if (type == ChunkType::Noraml) {
        // FirstHidden takes the first match, so the shuffle is what varies the street's look.
        Random().Shuffle(streets_);
        return FirstHidden(streets_);
    }
    Chunk* crossroad = FirstHidden(crossroads_);
    if (crossroad) MakingTimeCrossRoad = 0;
    return crossroad;
}

Chunk* ChunkMaker::Choose(const SectionList& sections) {
    // The order is cleared as it is read, so it holds for one attempt even if no such tile is
    // free.
    if (Ordered) return GetFreeChunk(*std::exchange(Ordered, std::nullopt));
    const RoadTuning::TileRules& rules = RoadTuning::Get().Tiles;
    const bool crossroadIsDue = MakingTimeCrossRoad >= rules.MaxTimeCross ||
                                (MakingTimeCrossRoad >= rules.MinTimeCross && Random().Value() <= 0.5f);
    return crossroadIsDue ? ChooseCrossroad(sections) : ChooseAlleyOrStreet(sections);
}

Chunk* ChunkMaker::ChooseAlleyOrStreet(const SectionList& sections) {
    using enum SectionType;
    const bool fits = Random().Value() < RoadTuning::Get().Tiles.AlleyChance &&
                      !NextTileMeets(sections, {CrossRoad, NoHorn, NoOverSpeed, NoStop});
    Chunk* alley = fits ? GetFreeChunk(ChunkType::Alley) : nullptr;
    return alley ? alley : GetFreeChunk(ChunkType::Noraml);
}

Chunk* ChunkMaker::ChooseCrossroad(const SectionList& sections) {
    using enum SectionType;
    Chunk* crossroad = GetFreeChunk(ChunkType::CrossRoad);
    if (!crossroad || !CurrentMatch().CanMakeCrossRoad()) return GetFreeChunk(ChunkType::Noraml);
    // Null makes Follow wait rather than lay a street. The timer has restarted by then, since
    // GetFreeChunk found a crossroad.
    return NextTileMeets(sections, {NoStop, NoOverSpeed, NoHorn, JumpRoad, Alley}) ? nullptr : crossroad;
}

bool ChunkMaker::NextTileMeets(const SectionList& sections, SectionTypes types) const {
    return sections.Search(LastChunk().EndZ(), LastChunk().EndZ() + kWindow, types);
}

void ChunkMaker::Join(Chunk& tile, SectionList& sections) {
    // The position is worked out before the tile enters the chain; afterwards LastChunk would be
    // the tile itself.
    tile.Activate({0, 0, LastChunk().EndZ()});
    chain_.push_back(&tile);
    if (tile.MyType != ChunkType::Noraml) {
        const SectionType type = tile.MyType == ChunkType::Alley ? SectionType::Alley : SectionType::CrossRoad;
        sections.Add({tile.StartZ(), tile.EndZ(), type, &tile});
    } else if (std::exchange(CanMakeSection, false)) {
        MakeTrafficSection(tile, sections);
    }
}

void ChunkMaker::MakeTrafficSection(Chunk& tile, SectionList& sections) {
    // A tile that starts at 100 gets no rule while the last section ends at 110. The armed rule is
    // used up all the same.
    if (!sections.All().empty() && tile.StartZ() < sections.All().back()->End) return;
    const SectionType rule = Random().Int(0, 2) ? SectionType::NoHorn : SectionType::NoStop;
    sections.Add({tile.StartZ(), tile.EndZ(), rule});
    // The cast holds because Join comes here just for plain tiles, which are from the street
    // stock. The signs must be shown after Activate, whose Renew hides them.
    static_cast<StreetChunk&>(tile).ShowRule(rule);
}

}  // namespace game
