#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/data/bike_kinds.h"
#include "foundation/data/road_kinds.h"

namespace game {

class Json;

/// The tuning values that many parts of the game share, from `content/tuning.json`. Times are in seconds, prices in
/// coins and lengths in units. Texts are in display form unless it says otherwise.
struct NecessaryInfo {
    struct ZDetail {
        float Start;
        float End;
    };
    struct AbuseInfo {
        std::string FarsiName;
        Abuse Type;
        int Price;
        static AbuseInfo Read(const Json& json);
    };
    struct TrafficLightTimes {
        float GreenTime;
        float YellowTime;
        float RedTime;
        static TrafficLightTimes Read(const Json& json);
    };
    struct AgahiTitlesClass {
        std::string Title;  ///< A headline in which "*" stands for the bike's name.
        static AgahiTitlesClass Read(const Json& json);
    };
    /// A place relative to a model.
    struct ModelOffset {
        CarType Type;
        engine::Vec3 Pos;
        static ModelOffset Read(const Json& json);
    };

    /// The run's own copy, so a test may change it.
    static NecessaryInfo& Instance();

    // The ride
    float HelmetTime;
    float FreeAirTireTime;        ///< The length of a wheelie.
    float TurningOffDistance;     ///< Between two chances of stalling.
    float DriverManyStartDialog;  ///< Between two complaints about an engine that will not start.
    float MooiiDistance;          ///< How close a near miss is.
    int mooiiCoinValue;
    int BeggarCoin;
    float RepechargeWaitTime;  ///< How long the second chance is on offer.
    int RepechargePayCoinPrice;
    float RadioTime;
    TrafficLightTimes MyTrafficLightTimes;
    std::vector<AbuseInfo> TrafficAbused;
    std::vector<ModelOffset> MinigameNoneBrakeOffset;

    // How much wear counts, as fractions. The two for braking are negative, since worn parts lengthen it.
    float InfluxOilOnMaxSpeedPercent;
    float InfluxTireOnMaxSpeedPercent;
    float InfluxPilOnStartPercent;
    float InfluxTireOnBrakeTimePercent;
    float InfluxBreakePadOnBrakeTimePercent;

    // Trips and fares
    float MinTripLength;
    float MaxTripLength;
    float EveryMeterPrice;
    float GreenLenghTripEnd;
    float GreenAreaRatio;
    float YellowLengthTripEnd;
    float YellowAreaRatio;
    float RedLengthTripEnd;
    float RedAreaRatio;
    float PassengerWithShipmentChangeBuyyed;  ///< The chance that a passenger has a parcel.
    float PassengerWithShipment_Vip_Buyyed;   ///< The chance of a VIP.
    int ShipmentPassengerDriverCoin;
    std::vector<ModelOffset> PassegerEnterPosCars;

    // Repairs and orders
    float PilePrice;
    float TirePrice;
    float OilPrice;
    float BreakePadPrice;
    int AllRepairPrice;
    int RepairingTime;
    int EndRepairTimePrice;
    float SabteNamBaTAkhirTakhfifRatio;  ///< The share of the price that a pre-order costs.
    int SabteNamBaTakhirTime;

    // Rewards
    std::string FarsiCoinName;
    int TelegramGift;
    int InstagramGift;
    int WatchAdsGift;
    int InstalledAdsGift;
    int QuestSkipCoinValue;
    bool ShowDailyRewardEid;
    int VideosPerDay;
    bool TimingAd;  ///< Whether videos must lie `TimeToShowAd` apart.
    int TimeToShowAd;

    // App stores
    enum class AppStore { CafeBazaar, Myket };
    AppStore TargetStore;
    std::string CafeBazaarGameLink;
    std::string MyketGameLink;
    std::string CafeBazaarRatePageUrl;
    std::string MyketRatePageUrl;
    std::vector<int> TimesToSuggestRate;  ///< Minutes of play after which the rating page is suggested.

    // The newspaper. The repairman's remarks are whole sentences in ordinary Persian, each ending in a blank: join
    // them, then `Display` the result.
    std::vector<AgahiTitlesClass> AgahiDetailsClass;
    std::vector<std::string> PileLowAR, PileMediumAR;
    std::vector<std::string> OilLowAR, OilMediumAR;
    std::vector<std::string> TireLowAR, TireMediumAR;
    std::vector<std::string> BreakePadLowAR, BreakePadMediumAR;
    std::vector<std::string> BodyLowAR, BodyMediumAR;
    std::vector<std::string> AllConsumerLowAR, AllConsumerMediumAR, AllConsumerHighAR;

    // Kept here in play
    std::vector<ZDetail> EnvironmentObjectZ;  ///< Stretches of road that jump ramps have taken.
    float LastPlayRadio = 0;

    /// The base price of repairing a part.
    float PartPrice(Consumables part) const;
    /// -1 for what is no state.
    static int RepairBodyHealthPrice(HealthState state);
    /// Where a passenger boards; (-1, -1, -1) for a model without an entry.
    engine::Vec3 GetPassengerEnterPosCars(CarType type) const;
    /// The folder of an engine's clips: "engines/type1".
    static std::string GetCarAudioSource(CarAudioType type);

    static NecessaryInfo Read(const Json& json);
};

}  // namespace game
