/*
 * Reads the shared tuning values from JSON and answers small look-ups over them. `Read`, with the
 * `Read` of each nested type, holds the numbers to their ranges while the content is taken in, so
 * that later code need not check them at each use. `Instance` then gives out one changeable copy
 * for the run, and a change to it is seen by every later caller. The look-ups turn a part, a body
 * state, a model or an engine type into a price, a place or a folder, and two of them have a
 * special result for what they do not find.
 */
#include "foundation/data/necessary_info.h"

#include "foundation/content/content.h"

namespace game {
namespace {

// `Info` is a copy of the loaded content, so what play or a test writes to it ends with the run
// and leaves the content as it was read. The values kept in play start afresh with it too.
struct RunTuning {
    NecessaryInfo Info = Content<NecessaryInfo, "tuning.json">();
};

}  // namespace

NecessaryInfo& NecessaryInfo::Instance() { return engine::PerRun<RunTuning>().Info; }

float NecessaryInfo::PartPrice(Consumables part) const {
    // The part's number picks the price, so the order here must match the numbers of
    // `Consumables`; a mere reordering of that enum would mix up the prices without an error. `at`
    // throws for a number outside 0 to 3.
    return std::array{PilePrice, TirePrice, OilPrice, BreakePadPrice}.at(ToInt(part));
}

int NecessaryInfo::RepairBodyHealthPrice(HealthState state) {
    // There is no default case, so a compiler can warn when a `HealthState` is added without a
    // price. Only a number cast to the enum gets past the switch.
    switch (state) {
        case HealthState::Normal: return 0;
        case HealthState::HalfRuined: return 1500;
        case HealthState::Ruined: return 2500;
    }
    return -1;
}

engine::Vec3 NecessaryInfo::GetPassengerEnterPosCars(CarType type) const {
    const auto found = std::ranges::find(PassegerEnterPosCars, type, &ModelOffset::Type);
    // Callers have to test for the (-1, -1, -1) before they use it as a place. An entry with just
    // that offset could not be told from a missing one.
    return found == PassegerEnterPosCars.end() ? engine::Vec3(-1) : found->Pos;
}

// The folder follows the spelling of the enum's value, so renaming a `CarAudioType` means renaming
// its folder as well.
std::string NecessaryInfo::GetCarAudioSource(CarAudioType type) { return "engines/" + SnakeNameOf(type); }

NecessaryInfo::AbuseInfo NecessaryInfo::AbuseInfo::Read(const Json& json) {
    return {json["FarsiName"].Text(), json["Type"], json["Price"].AtLeast(0)};
}

NecessaryInfo::TrafficLightTimes NecessaryInfo::TrafficLightTimes::Read(const Json& json) {
    // The values go in by position. All three are floats, so a swapped pair would still compile
    // and only show in the lights' timing.
    return {json["GreenTime"].AtLeast(0.1f), json["YellowTime"].AtLeast(0.1f), json["RedTime"].AtLeast(0.1f)};
}

// Each headline is a bare text in the content, not an object with a `Title` key.
NecessaryInfo::AgahiTitlesClass NecessaryInfo::AgahiTitlesClass::Read(const Json& json) { return {json.Text()}; }

NecessaryInfo::ModelOffset NecessaryInfo::ModelOffset::Read(const Json& json) { return {json["Type"], json["Pos"]}; }

// Named initializers must keep the order in which the header declares the fields. A field left out
// here gets its default or an empty value, not an error: that is intended for `EnvironmentObjectZ`
// and `LastPlayRadio`, but a new tuning value needs its own line.
NecessaryInfo NecessaryInfo::Read(const Json& json) {
    // Some bounds depend on each other. The least value for `MaxTripLength` is the `MinTripLength`
    // of the same content, so with a minimum of 200 a maximum of 150 does not pass and the range
    // of trips is never upside down. The oil and tire fractions for top speed stop at 0.45 each,
    // so that even their sum, 0.9, stays below 1.
    return {
        .HelmetTime = json["HelmetTime"].AtLeast(0.1f),
        .FreeAirTireTime = json["FreeAirTireTime"].AtLeast(0.1f),
        .TurningOffDistance = json["TurningOffDistance"].AtLeast(0.1f),
        .DriverManyStartDialog = json["DriverManyStartDialog"].AtLeast(0.f),
        .MooiiDistance = json["MooiiDistance"].AtLeast(0.f),
        .mooiiCoinValue = json["mooiiCoinValue"].AtLeast(0),
        .BeggarCoin = json["BeggarCoin"].AtLeast(0),
        .RepechargeWaitTime = json["RepechargeWaitTime"].AtLeast(0.1f),
        .RepechargePayCoinPrice = json["RepechargePayCoinPrice"].AtLeast(0),
        .RadioTime = json["RadioTime"].AtLeast(0.f),
        .MyTrafficLightTimes = json["MyTrafficLightTimes"],
        .TrafficAbused = json["TrafficAbused"],
        .MinigameNoneBrakeOffset = json["MinigameNoneBrakeOffset"],
        .InfluxOilOnMaxSpeedPercent = json["InfluxOilOnMaxSpeedPercent"].Between(0.f, 0.45f),
        .InfluxTireOnMaxSpeedPercent = json["InfluxTireOnMaxSpeedPercent"].Between(0.f, 0.45f),
        .InfluxPilOnStartPercent = json["InfluxPilOnStartPercent"].Between(0.f, 1.f),
        .InfluxTireOnBrakeTimePercent = json["InfluxTireOnBrakeTimePercent"].Between(-0.45f, 0.45f),
        .InfluxBreakePadOnBrakeTimePercent = json["InfluxBreakePadOnBrakeTimePercent"].Between(-0.45f, 0.45f),
        .MinTripLength = json["MinTripLength"].AtLeast(0.1f),
        .MaxTripLength = json["MaxTripLength"].AtLeast(json["MinTripLength"].As<float>()),
        .EveryMeterPrice = json["EveryMeterPrice"].AtLeast(0.f),
        .GreenLenghTripEnd = json["GreenLenghTripEnd"].AtLeast(0.f),
        .GreenAreaRatio = json["GreenAreaRatio"].Between(0.f, 1.f),
        .YellowLengthTripEnd = json["YellowLengthTripEnd"].AtLeast(0.f),
        .YellowAreaRatio = json["YellowAreaRatio"].Between(0.f, 1.f),
        .RedLengthTripEnd = json["RedLengthTripEnd"].AtLeast(0.f),
        .RedAreaRatio = json["RedAreaRatio"].Between(0.f, 1.f),
        .PassengerWithShipmentChangeBuyyed = json["PassengerWithShipmentChangeBuyyed"].Between(0.f, 1.f),
        .PassengerWithShipment_Vip_Buyyed = json["PassengerWithShipment_Vip_Buyyed"].Between(0.f, 1.f),
        .ShipmentPassengerDriverCoin = json["ShipmentPassengerDriverCoin"].AtLeast(0),
        .PassegerEnterPosCars = json["PassegerEnterPosCars"],
        .PilePrice = json["PilePrice"].AtLeast(0.f),
        .TirePrice = json["TirePrice"].AtLeast(0.f),
        .OilPrice = json["OilPrice"].AtLeast(0.f),
        .BreakePadPrice = json["BreakePadPrice"].AtLeast(0.f),
        .AllRepairPrice = json["AllRepairPrice"].AtLeast(0),
        .RepairingTime = json["RepairingTime"].AtLeast(0),
        .EndRepairTimePrice = json["EndRepairTimePrice"].AtLeast(0),
        .SabteNamBaTAkhirTakhfifRatio = json["SabteNamBaTAkhirTakhfifRatio"].Between(0.f, 1.f),
        .SabteNamBaTakhirTime = json["SabteNamBaTakhirTime"].AtLeast(0),
        .FarsiCoinName = json["FarsiCoinName"].Text(),
        .TelegramGift = json["TelegramGift"].AtLeast(0),
        .InstagramGift = json["InstagramGift"].AtLeast(0),
        .WatchAdsGift = json["WatchAdsGift"].AtLeast(0),
        .InstalledAdsGift = json["InstalledAdsGift"].AtLeast(0),
        .QuestSkipCoinValue = json["QuestSkipCoinValue"].AtLeast(0),
        .ShowDailyRewardEid = json["ShowDailyRewardEid"],
        .VideosPerDay = json["VideosPerDay"].AtLeast(0),
        .TimingAd = json["TimingAd"],
        .TimeToShowAd = json["TimeToShowAd"].AtLeast(0),
        .TargetStore = json["TargetStore"],
        .CafeBazaarGameLink = json["CafeBazaarGameLink"],
        .MyketGameLink = json["MyketGameLink"],
        .CafeBazaarRatePageUrl = json["CafeBazaarRatePageUrl"],
        .MyketRatePageUrl = json["MyketRatePageUrl"],
        .TimesToSuggestRate = json["TimesToSuggestRate"],
        .AgahiDetailsClass = json["AgahiDetailsClass"].NonEmpty(),
        .PileLowAR = json["PileLowAR"].NonEmpty(),
        .PileMediumAR = json["PileMediumAR"].NonEmpty(),
        .OilLowAR = json["OilLowAR"].NonEmpty(),
        .OilMediumAR = json["OilMediumAR"].NonEmpty(),
        .TireLowAR = json["TireLowAR"].NonEmpty(),
        .TireMediumAR = json["TireMediumAR"].NonEmpty(),
        .BreakePadLowAR = json["BreakePadLowAR"].NonEmpty(),
        .BreakePadMediumAR = json["BreakePadMediumAR"].NonEmpty(),
        .BodyLowAR = json["BodyLowAR"].NonEmpty(),
        .BodyMediumAR = json["BodyMediumAR"].NonEmpty(),
        .AllConsumerLowAR = json["AllConsumerLowAR"].NonEmpty(),
        .AllConsumerMediumAR = json["AllConsumerMediumAR"].NonEmpty(),
        .AllConsumerHighAR = json["AllConsumerHighAR"].NonEmpty(),
    };
}

}  // namespace game
