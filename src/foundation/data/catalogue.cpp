/*
 * Builds the catalogue from four JSON files and checks it as it goes, so that later code can pick
 * from its lists without testing for gaps. `Load` runs `ReadBikes`, `ReadAccessories` and
 * `ReadChat`, each filling its own members of one `Catalogue`, and then reads the riders and
 * repairmen itself. Lists of store items go through `ReadItems`, which refuses an empty list or a
 * repeated name. The lookups at the end work on the finished lists.
 */
#include "foundation/data/catalogue.h"

#include <fmt/format.h>

#include <set>

#include "foundation/content/content.h"
#include "foundation/data/necessary_info.h"

namespace game {
namespace {

/// With less left after its four repairs, a second-hand offer would be rounded down to nothing.
constexpr float kLeastResaleValue = 1000;

/// Stored state goes by an item's name, so two items of a list must not share one.
template <class Item>
std::vector<Item> ReadItems(const Json& list) {
    // The set of names is new for each call, so names are compared within one list only. Each kind
    // of decoration is a list of its own.
    std::vector<Item> items;
    std::set<std::string> names;
    for (const Json& entry : list.NonEmpty().Items()) {
        items.push_back(entry);
        // `insert` reports false in `second` when the name is already in the set, and that fails
        // the requirement.
        entry["Name"].Require(names.insert(items.back().Name).second, "another item has this name");
    }
    return items;
}

// Fills the bikes first, since each check below looks at the finished list.
void ReadBikes(const Json& json, Catalogue& catalogue) {
    const Json list = json["Car"];
    catalogue.Car = ReadItems<CarItem>(list);
    catalogue.SecondHandCarsCount = json["SecondHandCarsCount"].Between(1, 20);

    // `DataBase::MakeOffer` picks at random from these bikes and needs at least one to pick from.
    list.Require(std::ranges::any_of(catalogue.Car, &CarItem::IsSoldSecondHand),
                 "no bike is in the store for coins, so the newspaper has nothing to offer");
    // Thanks to this check `GetCar` finds an entry for every `CarType` in a loaded catalogue.
    for (const CarType type : AllOf<CarType>()) {
        list.Require(catalogue.GetCar(type), fmt::format("there is no entry for the model {}", NameOf(type)));
    }
    // The worst case for an offer: all four parts below 100, so `CalcuteSecondCarPrice` takes off
    // all four repair prices.
    float repairs = 0;
    for (const Consumables part : AllOf<Consumables>()) repairs += NecessaryInfo::Instance().PartPrice(part);
    // `ReadItems` adds one bike per entry in the same order, so `i` pairs each entry with its
    // bike. It must advance for every entry, even those not sold second-hand. With exactly 1000
    // left after repairs, an offer loses at most 20 percent, which leaves 800, rounded down to
    // 500. With 600 left it could fall to 480 and then to 0, which `LoadSecondHandCars` takes for
    // a broken stock.
    for (std::size_t i = 0; const Json& entry : list.Items()) {
        if (catalogue.Car[i++].IsSoldSecondHand()) entry["Price"].AtLeast(repairs + kLeastResaleValue);
    }
}

void ReadAccessories(const Json& json, Catalogue& catalogue) {
    catalogue.Horns = ReadItems<Catalogue::Horn>(json["Horns"]);
    catalogue.Musics = ReadItems<Catalogue::Music>(json["Musics"]);
    for (const auto kind : AllOf<Catalogue::DecorationsType>()) {
        // The file finds a kind by its name and the array by its number, so the order in the file
        // doesn't matter.
        const Json base = json["Decorations"][NameOf(kind)];
        catalogue.DecorationBases[ToInt(kind)] = {kind, base["Name"].Text(), base["Bg"],
                                                  ReadItems<Catalogue::Decoration>(base["Levels"])};
    }
    catalogue.HandBrake = json["HandBrake"];
    catalogue.GetOutDriver = json["GetOutDriver"];
    catalogue.PlusPassenger = json["PlusPassenger"];
    catalogue.BuyAllSpecials = json["BuyAllSpecials"];
    catalogue.AdsClear = json["AdsClear"];
    catalogue.FriendsGift = json["FriendsGift"];
}

void ReadChat(const Json& json, Catalogue& catalogue) {
    for (const Json& buyer : json["Customers"].NonEmpty().Items()) {
        // Name and photo are added together, so one position fits both lists.
        // `DataBase::SetActiveCustomer` depends on that.
        catalogue.CustomerNames.push_back(buyer["Name"].Text());
        catalogue.CustomerPhotos.push_back(buyer["Photo"]);
    }
    catalogue.CustomerFirstMessage = json["CustomerFirstMessage"].Texts();
    catalogue.CustomerBargainMessage = json["CustomerBargainMessage"].Texts();
    catalogue.CustomerAgreementMessege = json["CustomerAgreementMessege"].Texts();
    catalogue.CustomerOppositionMesssage = json["CustomerOppositionMesssage"].Texts();
    catalogue.PlayerBargainMessage = json["PlayerBargainMessage"].Texts();
    catalogue.PlayerAgreementMessage = json["PlayerAgreementMessage"].Texts();
    catalogue.PlayerOppositionMesssage = json["PlayerOppositionMesssage"].Texts();
    catalogue.TelegramSticker = json["TelegramSticker"].NonEmpty();
    catalogue.ResponseAdTimeInfoList = json["ResponseAdTimeInfoList"].NonEmpty();
    catalogue.ChooneTimeRatio = json["ChooneTimeRatio"].Between(0.f, 1.f);
}

}  // namespace

Catalogue::Driver Catalogue::Driver::Read(const Json& json) {
    // The values go by position, in the order the members are declared. `Voice` and `Clips` are
    // both strings, so swapping them would still compile.
    return {StoreItem::Read(json), json["Voice"], json["Clips"]};
}

Catalogue::SoundItem Catalogue::SoundItem::Read(const Json& json) { return {StoreItem::Read(json), json["AudioClip"]}; }

Catalogue::Decoration Catalogue::Decoration::Read(const Json& json) {
    return {StoreItem::Read(json), json["Ratio"].AtLeast(0.f)};
}

Catalogue::Repairman Catalogue::Repairman::Read(const Json& json) {
    return {json["Name"].Text(), json["Avatar"], json["Ratio"].AtLeast(0.f), json["Price"].AtLeast(0.f)};
}

Catalogue::ResponseAdTimeInfo Catalogue::ResponseAdTimeInfo::Read(const Json& json) {
    // Read first to serve as the lower bound of `MaxTime`: with 30 here, 30 is accepted there and
    // 29 is not.
    const int minTime = json["MinTime"].AtLeast(0);
    return {.MinHealth = json["MinHealth"],
            .MaxHelth = json["MaxHelth"],
            .MinTime = minTime,
            .MaxTime = json["MaxTime"].AtLeast(minTime),
            .PossibilityNotSelling = json["PossibilityNotSelling"],
            .NotSellingChance = json["NotSellingChance"].Between(0.f, 1.f)};
}

Catalogue::Gift Catalogue::Gift::Read(const Json& json) { return {json["Name"].Text(), json["Sprite"]}; }

// The pointer leads into `Car`, so it holds only as long as that vector isn't resized or
// destroyed.
const CarItem* Catalogue::GetCar(CarType type) const {
    const auto found = std::ranges::find(Car, type, &CarItem::MyType);
    return found == Car.end() ? nullptr : &*found;
}

// Walks back from the end and stops at position 0 without testing it, so a result of 0 may be a
// match or no match. Use `GetCar` to tell the two apart.
int Catalogue::CarIndex(CarType type) const {
    int index = static_cast<int>(Car.size()) - 1;
    while (index > 0 && Car[index].MyType != type) --index;
    return index;
}

const Catalogue::DecorationBase& Catalogue::GetDecorationBase(DecorationsType kind) const {
    return DecorationBases.at(ToInt(kind));
}

const std::vector<Catalogue::Decoration>& Catalogue::GetDecorationClass(DecorationsType kind) const {
    return GetDecorationBase(kind).Levels;
}

Catalogue Catalogue::Load() {
    Catalogue catalogue;
    ReadBikes(Json::Load("catalogue/bikes.json"), catalogue);
    ReadAccessories(Json::Load("catalogue/accessories.json"), catalogue);
    ReadChat(Json::Load("catalogue/sale_chat.json"), catalogue);
    const Json people = Json::Load("catalogue/people.json");
    catalogue.Drivers = ReadItems<Driver>(people["Drivers"]);
    // Checked on top of the rule in `ReadItems`, which would accept a single rider.
    people["Drivers"].Require(catalogue.Drivers.size() >= 5, "expected at least five riders");
    catalogue.MyRepairMans = people["MyRepairMans"].NonEmpty();
    return catalogue;
}

}  // namespace game
