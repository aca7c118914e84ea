/*
 * Reads the numbers for street objects and the tunnel layouts from JSON into a `StreetTuning`.
 * Ranges are stated beside each value as it is read, and `ReadMetro` turns each drawn layout into
 * a flat list of items, so that users of the tuning need not know the letters.
 */
#include "road/street_tuning.h"

#include <map>

#include "art/city/street.h"
#include "foundation/content/content.h"

namespace game {
namespace {

/// A tunnel's layout as it is written: a text for each lane, in which each letter is a row.
struct Drawing {
    // Ordered by lane and then by row, not by distance along the tunnel. Empty cells have no
    // entry.
    std::vector<StreetTuning::MetroItem> Items;

    static Drawing Read(const Json& json) {
        using enum ObstacleType;
        const std::map<char, ObstacleType> legend{{'o', Coin},  {'H', Helmet},    {'C', Cone},
                                                  {'T', Trash}, {'B', Barricade}, {'X', Beton}};
        const std::array<std::string, art::kLaneCount> lanes = json;
        Drawing drawing;
        for (int lane = 0; lane < art::kLaneCount; ++lane) {
            // Checked before the row loop, which reads exactly `kMetroRows` letters and would run
            // past the end of a shorter text.
            if (std::ssize(lanes[lane]) != StreetTuning::kMetroRows) json.Fail("a lane has the wrong length");
            for (int row = 0; row < StreetTuning::kMetroRows; ++row) {
                const char letter = lanes[lane][row];
                if (letter == '.') continue;
                if (!legend.contains(letter)) json.Fail("expected only the letters .oHCTBX");
                // An `H` as the third letter of the second text becomes a `Helmet` in lane 1, row
                // 2; both count from 0.
                drawing.Items.push_back({legend.at(letter), lane, row});
            }
        }
        return drawing;
    }
};

StreetTuning::MetroRules ReadMetro(const Json& json) {
    StreetTuning::MetroRules rules{
        .TimeToExit = json["TimeToExit"].AtLeast(0.f), .PreCount = json["PreCount"].Between(1, 8), .Layouts = {}};
    // At least one layout is required. The conversion to `Drawing` runs the checks above on each
    // of them.
    const std::vector<Drawing> drawings = json["Layouts"].NonEmpty();
    for (const Drawing& drawing : drawings) rules.Layouts.push_back(drawing.Items);
    return rules;
}

}  // namespace

const StreetTuning& StreetTuning::Get() { return Content<StreetTuning, "street.json">(); }

// `WalkTime` and `GeneralSpeed` have a lower bound above zero, while `DistanceToCenter` has none
// and may be negative. `PlayerLineCatch` is a lane index, hence its top of `kLaneCount - 1`.
StreetTuning StreetTuning::Read(const Json& json) {
    const Json passer = json["Passer"], police = json["Police"], ambulance = json["Ambulance"];
    return {.CoinValue = json["CoinValue"].AtLeast(0),
            .JumpSpeed = json["JumpSpeed"].AtLeast(1.f),
            .Passer = {.WalkTime = passer["WalkTime"].AtLeast(0.1f),
                       .GeneralSpeed = passer["GeneralSpeed"].AtLeast(0.1f),
                       .DistanceToCenter = passer["DistanceToCenter"],
                       .ScareDistance = passer["ScareDistance"].AtLeast(1.f)},
            .Police = {.DetectingPlayerDistance = police["DetectingPlayerDistance"].AtLeast(0.f),
                       .DistancePlayerGereftan = police["DistancePlayerGereftan"].AtLeast(0.f),
                       .PlayerLineCatch = police["PlayerLineCatch"].Between(0, art::kLaneCount - 1),
                       .TimeToNaresidanRemove = police["TimeToNaresidanRemove"].AtLeast(0.f),
                       .GiveUpDistance = police["GiveUpDistance"].AtLeast(0.f)},
            .Ambulance = {.PlusSpeed = ambulance["PlusSpeed"].AtLeast(1.f),
                          .DistanceDetect = ambulance["DistanceDetect"].AtLeast(1.f)},
            .Metro = ReadMetro(json["Metro"])};
}

}  // namespace game
