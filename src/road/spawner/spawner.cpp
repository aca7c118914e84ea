/*
 * Decides in each step which kinds of road object are due and where they go. `Step` adds the
 * ridden distance to a kind's count and runs the turn named in its `Rule`; most turns pick a z,
 * test it with `Fits` and place through `Put`, which ends in `Record`. Larger z is further along
 * the road. The kinds share `lastObjectZ_`, the road's sections and the police and ambulance
 * flags, so a kind placed early in a step can block a later one in the same step.
 */
#include "road/spawner/spawner.h"

#include <algorithm>

#include "foundation/data/main_manager.h"
#include "road/environment_admin.h"
#include "road/objects/end_trip.h"
#include "road/road_match.h"
#include "road/road_vehicle.h"
#include "road/tiles/chunk_maker.h"

namespace game {
namespace {

constexpr float kGapAfterObject = 5;
constexpr float kRampReach = 36;  ///< Run-up, flight and landing.
constexpr int kMostEggs = 4;
// A coin line cut shorter than this is taken back whole.
constexpr std::size_t kFewestCoins = 7;
constexpr float kCoinShiftGap = 1.75f;

constexpr SectionTypes kOffJunctions{SectionType::CrossRoad, SectionType::Alley, SectionType::JumpRoad};
constexpr SectionTypes kOffCrossings{SectionType::CrossRoad, SectionType::EndTrip, SectionType::JumpRoad};
constexpr SectionTypes kOpenRoadOnly{SectionType::CrossRoad, SectionType::EndTrip, SectionType::JumpRoad,
                                     SectionType::Alley};

// The modes of the game in which a kind appears.
bool Always(const MainManager&) { return true; }
bool NotOnPatrol(const MainManager& game) { return !game.IsPoliceGame; }
bool WithLaw(const MainManager& game) { return !game.IsPoliceGame && !game.MiniGameNoneBrake; }
bool AsTaxi(const MainManager& game) { return WithLaw(game) && !game.IsNissanGame; }
bool InFootball(const MainManager& game) { return game.IsFootball; }
bool InDelivery(const MainManager& game) { return game.IsNissanGame; }
bool WhileEggsAreLeft(const MainManager& game) {
    return NotOnPatrol(game) && CurrentMatch().EasterEggCount() < kMostEggs;
}

// The outer lanes have one neighbour each, and an inner lane picks either side with equal chance.
// Needs at least two lanes.
int NeighbourLane(int lane, int laneCount) {
    if (lane == 0) return 1;
    if (lane == laneCount - 1) return lane - 1;
    return Random().Int(0, 2) ? lane + 1 : lane - 1;
}

}  // namespace

struct Spawner::Rule {
    SpawnKind Kind;
    bool (*Appears)(const MainManager&);
    SectionTypes Avoids;
    float Behind = 0;  ///< The points before and beyond its place that must lie outside those sections.
    float Ahead = 0;
    // Read only by `IsDue`. Turns that do not call it roll by themselves or, as for `EndTrip`, not
    // at all.
    bool Rolls = true;
    bool InFirstLane = false;
    bool TakesSection = false;  ///< It keeps other things off the road up to `Ahead`.
    void (Spawner::*Turn)(const Rule&, MakerDetails&) = &Spawner::SpawnPlain;
};

const Spawner::Rule& Spawner::RuleOf(SpawnKind kind) {
    using enum SpawnKind;
    // clang-format off
    static constexpr Rule kRules[] = {
        {.Kind = Obstacle,      .Appears = Always,           .Avoids = kOffJunctions},
        {.Kind = Passenger,     .Appears = AsTaxi,           .Avoids = kOpenRoadOnly, .Behind = 1.8f, .Ahead = 3.4f, .Turn = &Spawner::SpawnPassenger},
        {.Kind = Ambulance,     .Appears = WithLaw,          .Avoids = kOffJunctions, .Turn = &Spawner::SpawnAmbulance},
        {.Kind = EndTrip,       .Appears = Always,           .Avoids = {SectionType::CrossRoad}, .Turn = &Spawner::SpawnEndTrip},
        {.Kind = Police,        .Appears = WithLaw,          .Avoids = kOffJunctions, .Behind = 3, .Turn = &Spawner::SpawnPolice},
        {.Kind = Bump,          .Appears = Always,           .Avoids = kOpenRoadOnly, .InFirstLane = true},
        {.Kind = Passer,        .Appears = Always,           .Avoids = kOpenRoadOnly, .InFirstLane = true},
        {.Kind = Car,           .Appears = NotOnPatrol,      .Avoids = kOffCrossings, .Rolls = false},
        {.Kind = Beggar,        .Appears = Always,           .Avoids = kOpenRoadOnly, .Rolls = false},
        {.Kind = Pit,           .Appears = Always,           .Avoids = kOpenRoadOnly, .Rolls = false},
        {.Kind = Ball,          .Appears = InFootball,       .Avoids = kOpenRoadOnly, .Behind = 5, .Ahead = kRampReach, .TakesSection = true},
        {.Kind = Coin,          .Appears = Always,           .Avoids = kOpenRoadOnly, .Turn = &Spawner::SpawnCoinLine},
        {.Kind = Helmet,        .Appears = Always,           .Avoids = kOpenRoadOnly, .Behind = 5, .Ahead = kRampReach, .TakesSection = true},
        {.Kind = MetroIntro,    .Appears = Always,           .Avoids = kOpenRoadOnly, .Behind = 5, .Ahead = kRampReach, .TakesSection = true},
        {.Kind = NissanBox,     .Appears = InDelivery,       .Avoids = kOpenRoadOnly, .Behind = 5, .Ahead = kRampReach},
        {.Kind = NissanBoxExit, .Appears = InDelivery,       .Avoids = kOpenRoadOnly, .Behind = 5, .Ahead = kRampReach, .TakesSection = true},
        {.Kind = JumpRoad,      .Appears = NotOnPatrol,      .Avoids = kOpenRoadOnly, .Behind = 5, .Ahead = kRampReach, .TakesSection = true},
        {.Kind = EasterEgg,     .Appears = WhileEggsAreLeft, .Avoids = kOpenRoadOnly, .Ahead = 2},
    };
    // clang-format on
    static_assert(std::ranges::equal(kRules, AllOf<SpawnKind>(), {}, &Rule::Kind), "one rule a kind, in their order");
    // The table is indexed by the enum's value, so a new kind needs its row at the same position;
    // the assertion above stops the build otherwise.
    return kRules[ToInt(kind)];
}

Spawner::Spawner(EnvironmentAdmin& road) : road_(road) {
    for (const SpawnKind kind : AllOf<SpawnKind>()) {
        // Assigns only the tuning part of the details; the maker, the count and the last place
        // keep their initial values.
        static_cast<RoadTuning::Kind&>(details_[ToInt(kind)]) = RoadTuning::Get().Of(kind);
    }
}

// `Maker` holds references and cannot be assigned, so a new one is constructed in place.
void Spawner::GiveMaker(SpawnKind kind, const Maker& maker) { details_[ToInt(kind)].MyMaker.emplace(maker); }

const Maker* Spawner::MakerOf(SpawnKind kind) const {
    const std::optional<Maker>& maker = details_[ToInt(kind)].MyMaker;
    return maker ? &*maker : nullptr;
}

// Call it once for each spawner, since the mode's factors are applied to the stored numbers: a
// second call would take an `Every` of 90 from 30 down to 10.
void Spawner::Begin() {
    const MainManager& game = MainManager::Instance();
    MakerDetails& cars = details_[ToInt(SpawnKind::Car)];
    MakerDetails& coins = details_[ToInt(SpawnKind::Coin)];

    // Nothing that respects `lastObjectZ_` goes closer than this to the bike at the start.
    lastObjectZ_ = PlayerBike().MyZ() + kGapAfterObject;
    if (!game.IsPoliceGame && !road_.DontMakeEnvironment) {
        for (const float z : RoadTuning::Get().FirstCars) {
            road_.Place(SpawnKind::Car, road_.MyLineManager.RandomLine(), z);
        }
    }
    if (game.MiniGameNoneBrake) {
        cars.Every /= 3;
        cars.Distance /= 2;
        coins.Every *= 2;
        coins.Distance *= 3;
    }
}

void Spawner::Step(float ridden) {
    const MainManager& game = MainManager::Instance();
    for (const SpawnKind kind : AllOf<SpawnKind>()) {
        const Rule& rule = RuleOf(kind);
        MakerDetails& details = details_[ToInt(kind)];
        if (!details.MyMaker || !rule.Appears(game)) continue;
        // Skipped before the distance is added, so the police count stands still during a chase or
        // an ambulance run and goes on from there afterwards.
        if (kind == SpawnKind::Police && (road_.PoliceActivated() || road_.AmblanceActive)) continue;

        details.PlayerDuring += ridden;
        (this->*rule.Turn)(rule, details);
    }
}

void Spawner::Record(SpawnKind kind, EnvironmentObject& object) {
    road_.List(object);
    if (const Rule& rule = RuleOf(kind); rule.TakesSection) {
        // An object at 200 with a reach of 36 takes the road from 200 to 236. It is marked as
        // `JumpRoad`, which the rules of all kinds but `EndTrip` avoid.
        road_.Sections.Add({object.Z(), object.Z() + rule.Ahead, SectionType::JumpRoad});
    } else if (kind == SpawnKind::Police) {
        // The cast to a reference throws `std::bad_cast` if the police maker yields something that
        // is not a `Pursuer`.
        road_.PoliceActiveObject = &dynamic_cast<Pursuer&>(object);
    } else if (kind == SpawnKind::Ambulance) {
        road_.AmbulnaceActived = &object;
        road_.AmblanceActive = true;
    } else if (kind == SpawnKind::EndTrip) {
        endTripBox_ = &object;
        road_.Sections.Add({object.Z(), object.MyZDetail().End, SectionType::EndTrip});
        // The box takes the passenger who has waited longest. With nobody waiting it is still
        // listed and its section still added.
        if (EndTripPassenger.empty()) return;
        dynamic_cast<EndTrip&>(object).MyPassenger = EndTripPassenger.front();
        EndTripPassenger.pop_front();
    }
}

void Spawner::SpawnPlain(const Rule& rule, MakerDetails& details) {
    if (IsDue(rule, details)) PlaceBeyondAll(rule, details);
}

// Unlike `IsDue`, this draws a new `Every` at each try. With a count of 52 and an `Every` of 50, a
// new draw of 80 and a failed roll mean waiting until the count passes 80.
void Spawner::SpawnPassenger(const Rule& rule, MakerDetails& details) {
    if (!details.BehindMe()) return;
    details.Every = Random().Range(details.EveryFrom, details.EveryTo);
    if (!details.Rolls()) return;
    details.PlayerDuring = 0;
    PlaceBeyondAll(rule, details);
}

// Places the ambulance behind the bike, so that it comes up from the rear. The count restarts only
// on success; when a condition, the roll or the place fails, the next step tries again.
void Spawner::SpawnAmbulance(const Rule& rule, MakerDetails& details) {
    if (!details.BehindMe() || road_.AmblanceActive || road_.PoliceActivated() || EndTripIsOut()) return;
    if (CurrentMatch().IsInOtherSide) return;
    // One crossroad anywhere in the list is enough to hold the ambulance back, however far off it
    // is. The roll comes last, so it is made only when all else allows it.
    if (road_.Sections.Has(SectionType::CrossRoad) || !CurrentMatch().CanMakeAmbulance() || !details.Rolls()) return;

    const int lane = road_.MyLineManager.RandomLine();
    details.SetLast(PlayerBike().MyZ() - RoadTuning::Get().AmbulanceDistance);
    if (road_.Sections.Search(details.Last, details.Last, rule.Avoids)) return;
    // `Put` is bypassed because it would pull `lastObjectZ_` back behind the bike, and other kinds
    // could then land among objects already placed.
    if (EnvironmentObject* ambulance = details.MyMaker->PutEnvironmentObject(lane, details.Last)) {
        details.PlayerDuring = 0;
        Record(rule.Kind, *ambulance);
    }
}

// Driven by demand instead of distance: while a passenger waits and no box is out, each step tries
// until a place fits.
void Spawner::SpawnEndTrip(const Rule& rule, MakerDetails& details) {
    if (EndTripPassenger.empty() || EndTripIsOut() || road_.AmblanceActive) return;
    const int lane = road_.MyLineManager.RandomLine();
    details.SetLast(std::max({lastObjectZ_, FogZ(), BeyondLane(lane, details).value_or(lastObjectZ_)}));
    if (Fits(rule, details, rule.Behind)) Put(rule, details, lane);
}

void Spawner::SpawnPolice(const Rule& rule, MakerDetails& details) {
    const bool retry = details.DontMaked;
    // A blocked attempt is repeated without a new count or roll, since `IsDue` has already
    // restarted the count.
    if (!retry && !IsDue(rule, details)) return;

    // A retry starts from the place last tried. A first attempt goes beyond the last object of
    // lane 0 or, if that lane is empty, `Distance` beyond the kind's own last place.
    const float nearest = retry ? details.Last : BeyondLane(0, details).value_or(details.Last + details.Distance);
    details.SetLast(std::max(nearest, FogZ()));
    details.DontMaked = !Fits(rule, details, retry ? 0 : rule.Behind);
    // Only a place that does not fit sets `DontMaked`; when the pool yields nothing, the police
    // wait for the next full count.
    if (!details.DontMaked) Put(rule, details, 0);
}

void Spawner::SpawnCoinLine(const Rule& rule, MakerDetails& details) {
    if (!details.BehindMe()) return;
    // Restarted before the roll, so a failed roll costs a whole new distance here, whereas in
    // `IsDue` the roll is repeated in the next step.
    details.PlayerDuring = 0;
    if (!details.Rolls()) return;

    // The upper bound is excluded, which gives 9 to 15 coins.
    const int count = Random().Int(9, 16);
    int lane = road_.MyLineManager.RandomLine();
    int nextShift = Random().Int(4, 7);
    const float start = std::max({lastObjectZ_, FogZ(), BeyondLane(lane, details).value_or(lastObjectZ_)});

    std::vector<EnvironmentObject*> line;
    for (int i = 0; i < count; ++i) {
        // `start` matters for the first coin; later ones follow the coin before by `Distance` plus
        // the `NeededArea` that `SetLast` adds.
        details.SetLast(std::max(start, details.Last + details.Distance));
        // A section or an empty draw ends the line early; the coins placed so far are judged
        // below.
        if (road_.Sections.Search(details.Last, details.Last, rule.Avoids)) break;
        EnvironmentObject* coin = details.MyMaker->PutEnvironmentObject(lane, details.Last);
        if (!coin) break;
        line.push_back(coin);

        if (i + 1 == nextShift) {
            lane = NeighbourLane(lane, road_.MyLineManager.Count());
            details.SetLast(details.Last + kCoinShiftGap);
            // After the fourth coin `i` is 3, and a draw of 4 sets 7, so the next row has three
            // coins. Draws of 4 to 6 give rows of three to five.
            nextShift = i + Random().Int(4, 7);
        }
    }
    // The coins are recorded only now, when the length is known, so a line that is too short never
    // reaches the road's list. `lastObjectZ_` is left alone, unlike in `Put`.
    for (EnvironmentObject* coin : line) {
        if (line.size() >= kFewestCoins) {
            Record(rule.Kind, *coin);
        } else {
            coin->Deactive();
        }
    }
}

bool Spawner::IsDue(const Rule& rule, MakerDetails& details) {
    // A failed roll leaves the count full, so the kind rolls again in the next step.
    if (!details.BehindMe() || (rule.Rolls && !details.Rolls())) return false;
    details.PlayerDuring = 0;
    return true;
}

void Spawner::PlaceBeyondAll(const Rule& rule, MakerDetails& details) {
    const int lane = rule.InFirstLane ? 0 : road_.MyLineManager.RandomLine();
    const float beyondLane = BeyondLane(lane, details).value_or(lastObjectZ_);
    // The furthest bound wins. With `lastObjectZ_` at 200, the kind's last place at 180 with a
    // `Distance` of 30, an empty lane and haze at 190, the result is 210 plus `NeededArea`.
    details.SetLast(std::max({lastObjectZ_, details.Last + details.Distance, beyondLane, FogZ()}));
    if (Fits(rule, details, rule.Behind)) Put(rule, details, lane);
}

// More than a test: it can move `details.Last`. A place inside an avoided section leaves it where
// it is, so `PlaceBeyondAll` next looks `Distance` further on.
bool Spawner::Fits(const Rule& rule, MakerDetails& details, float behind) const {
    if (road_.Sections.Search(details.Last - behind, details.Last + rule.Ahead, rule.Avoids)) return false;
    const Chunk& furthest = road_.ChunkDetails.LastChunk();
    if (details.Last <= furthest.EndZ()) return true;
    // The place lies past the laid road. Going back to the start of the last chunk keeps `Last`
    // from running ever further ahead while the road is still being laid.
    details.SetLast(furthest.StartZ());
    return false;
}

void Spawner::Put(const Rule& rule, const MakerDetails& details, int lane) {
    // Needs a maker, which `Step` has checked. If no object is found, `lastObjectZ_` stays;
    // otherwise an object at 100 moves it to 105.
    if (EnvironmentObject* object = details.MyMaker->PutEnvironmentObject(lane, details.Last)) {
        lastObjectZ_ = details.Last + kGapAfterObject;
        Record(rule.Kind, *object);
    }
}

// Each call draws anew: with the bike at 50, a distance of 100 and a spread of 10, it gives a z
// between 140 and 160.
float Spawner::FogZ() const {
    const RoadTuning& tuning = RoadTuning::Get();
    return PlayerBike().Z() + tuning.FogDistance + Random().Range(-tuning.FogRandomDistance, tuning.FogRandomDistance);
}

// An empty lane yields no value instead of a number, because the callers fall back differently:
// the police on their own last place, the others on `lastObjectZ_`.
std::optional<float> Spawner::BeyondLane(int lane, const MakerDetails& details) const {
    const EnvironmentObject* last = road_.SearchLastEnvironmentObjectInLine(lane);
    return last ? std::optional(last->Z() + details.Distance) : std::nullopt;
}

}  // namespace game
