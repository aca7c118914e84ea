#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/data/car_item.h"

namespace game {

/// All that the player can own or meet, from `content/catalogue/`. No list is empty. Texts are in display form;
/// pictures and clips are names. Positions in the lists are stored, so new entries go at the end.
struct Catalogue {
    using StoreItem = game::StoreItem;
    using CarItem = game::CarItem;
    using CarAvailblity = game::CarAvailblity;

    /// A rider. The position in `Drivers` also picks the figure.
    struct Driver : StoreItem {
        std::string Voice;  ///< The folder of the spoken lines: "voices/rider0".
        std::string Clips;  ///< The greeting in the store, for `engine::RandomVariant`.

        /// Bought, free or never sold for coins.
        bool IsOwned() const { return Purchased() || Price == 0 || NotAvailbleToPurchase; }
        static Driver Read(const Json& json);
    };

    struct SoundItem : StoreItem {
        std::string AudioClip;

        bool IsOwned() const { return Purchased() || Price == 0; }
        static SoundItem Read(const Json& json);
    };
    using Music = SoundItem;
    using Horn = SoundItem;

    /// Seat covers, radios, air fresheners, mirrors and handlebars.
    enum class DecorationsType { ChairCover, Radio, Bogir, Mirror, Farmon };

    /// One level of a kind. Level 0 is what a bike comes with.
    struct Decoration : StoreItem {
        float Ratio = 0;  ///< Added to the factor on fares once it is bought.

        static Decoration Read(const Json& json);
    };

    struct DecorationBase {
        DecorationsType Type;
        std::string Name;
        std::string Bg;
        std::vector<Decoration> Levels;
    };

    struct Repairman {
        std::string Name;
        std::string Avatar;
        float Ratio;  ///< The factor on all wear while he is the player's repairman: less is better.
        float Price;  ///< The factor on a part's repair price.

        static Repairman Read(const Json& json);
    };

    /// How long buyers take to answer, in seconds, for bikes whose health lies in a band.
    struct ResponseAdTimeInfo {
        int MinHealth;
        int MaxHelth;
        int MinTime;
        int MaxTime;
        bool PossibilityNotSelling;
        float NotSellingChance;

        static ResponseAdTimeInfo Read(const Json& json);
    };

    struct Gift {
        std::string Name;
        std::string Sprite;

        static Gift Read(const Json& json);
    };

    std::vector<CarItem> Car;  ///< Has every `CarType`.
    int SecondHandCarsCount = 0;
    std::vector<Repairman> MyRepairMans;
    std::vector<Driver> Drivers;
    std::vector<Music> Musics;
    std::vector<Horn> Horns;
    std::array<DecorationBase, 5> DecorationBases;  ///< By `DecorationsType`.
    std::array<Gift, 3> FriendsGift;

    /// The wheelie, leaving the bike, the extra seat, their bundle and no adverts: every player owns them.
    StoreItem HandBrake, GetOutDriver, PlusPassenger, BuyAllSpecials, AdsClear;

    // The sale chat. Fill the placeholders with `FillPlaceholders`.
    std::vector<std::string> CustomerPhotos;
    std::vector<std::string> CustomerNames;           ///< One for each photo.
    std::vector<std::string> CustomerFirstMessage;    ///< {0} is the bike's name, {1} the price.
    std::vector<std::string> CustomerBargainMessage;  ///< {0} is the price.
    std::vector<std::string> CustomerAgreementMessege;
    std::vector<std::string> CustomerOppositionMesssage;
    std::vector<std::string> PlayerBargainMessage;  ///< {0} is the price.
    std::vector<std::string> PlayerAgreementMessage;
    std::vector<std::string> PlayerOppositionMesssage;
    std::vector<std::string> TelegramSticker;
    std::vector<ResponseAdTimeInfo> ResponseAdTimeInfoList;
    float ChooneTimeRatio = 0.5f;  ///< The factor on a buyer's delay after a counter-offer.

    /// The first entry of that model, or null.
    const CarItem* GetCar(CarType type) const;
    /// The position of the last entry of that model; 0 when there is none.
    int CarIndex(CarType type) const;
    const DecorationBase& GetDecorationBase(DecorationsType kind) const;
    const std::vector<Decoration>& GetDecorationClass(DecorationsType kind) const;

    /// Throws `FatalError` for a broken file.
    static Catalogue Load();
};

}  // namespace game
