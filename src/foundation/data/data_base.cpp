/*
 * Adds the player's stored choices and the newspaper's stock of second-hand bikes to the loaded
 * catalogue. At the start the saved stock is read back; `Awake` then checks the day and, if the
 * stock is old or empty, schedules `MakeSecondCars`. That replaces the stock and raises
 * `OnSecondHandCarsRenewed`. An offer is stored in two places: its name and type under its slot,
 * its price, wear and advert under its own name.
 */
#include "foundation/data/data_base.h"

#include <fmt/format.h>

#include "engine/io/input.h"
#include "engine/io/preferences.h"
#include "foundation/data/enum_names.h"
#include "foundation/services/calendar.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

// Names the delayed call, so that `CheckTimeForRefreshRozname` can see one is already waiting and
// not schedule a second.
constexpr std::string_view kRenewal = "MakeSecondCars";
constexpr int kOfferPriceStep = 500;

/// By `DecorationsType`. These keys carry no user prefix.
constexpr std::array kDecorationKeys{"CurrentDChairCover", "DRadio", "DBogir", "DMirror", "DFarmon"};

// Slot 2 and "Type" give "SecondHand2Type". The slots are reused by each new stock.
std::string OfferKey(int slot, std::string_view field) { return fmt::format("SecondHand{}{}", slot, field); }

}  // namespace

// The base is built before the body runs, so `Car` and `SecondHandCarsCount` are ready when the
// stock is read.
DataBase::DataBase() : Catalogue(Load()) { LoadSecondHandCars(); }

void DataBase::Awake() { CheckTimeForRefreshRozname(); }

void DataBase::Update() {
    // Renews the stock at once and leaves the stored day as it was.
    if (engine::Input().DebugKeyPressed(engine::Key::R)) MakeSecondCars();
}

int DataBase::CurrentDriverId() const { return PlayerData::GetIndex("CurrentDriverId", Drivers.size()); }

void DataBase::SetCurrentDriverId(int index) { PlayerData::SetInt("CurrentDriverId", index); }

int DataBase::CurrentHornSelected() const { return PlayerData::GetIndex("CurrentHornNumber", Horns.size()); }

void DataBase::SetCurrentHornSelected(int index) { PlayerData::SetInt("CurrentHornNumber", index); }

int DataBase::CurrentRepairMan() const { return PlayerData::GetIndex("CurrentRepairMan", MyRepairMans.size()); }

void DataBase::SetCurrentRepairMan(int index) { PlayerData::SetInt("CurrentRepairMan", index); }

int DataBase::ActiveCustomerPhotoNumber() const {
    return PlayerData::GetIndex("ActiveCustomerPhotoNumber", CustomerPhotos.size());
}

int DataBase::ActiveCustomerNameNumber() const {
    return PlayerData::GetIndex("ActiveCustomerNameNumber", CustomerNames.size());
}

// One position serves both, because `ReadChat` adds names and photos in pairs.
void DataBase::SetActiveCustomer(int index) {
    PlayerData::SetInt("ActiveCustomerPhotoNumber", index);
    PlayerData::SetInt("ActiveCustomerNameNumber", index);
}

int DataBase::GetDecorationCurrentNumber(DecorationsType kind) const {
    return GetRawIndex(kDecorationKeys.at(ToInt(kind)), GetDecorationClass(kind).size());
}

// Goes straight to the engine's preferences, past `PlayerData`, to match the raw read in the
// getter.
void DataBase::SetDecorationCurrentNumber(DecorationsType kind, int level) {
    engine::Prefs().SetInt(kDecorationKeys.at(ToInt(kind)), level);
}

// The levels still above the current one, less those counted under the easter egg key. With 5
// levels, level 1 in use and 1 from eggs, it is 5 - 1 - 1 - 1 = 2.
int DataBase::GetDistanceDecorationCurrentNumber(DecorationsType kind) const {
    const std::size_t levels = GetDecorationClass(kind).size();
    const int fromEggs = GetRawIndex("NumberOfEasterEggGiftD" + NameOf(kind), levels);
    return static_cast<int>(levels) - GetDecorationCurrentNumber(kind) - 1 - fromEggs;
}

float DataBase::GetDecorationsRatio() const {
    float ratio = 1;
    for (const DecorationBase& kind : DecorationBases) {
        for (const Decoration& level : kind.Levels) {
            if (level.Purchased()) ratio += level.Ratio;
        }
    }
    return ratio;
}

void DataBase::CheckTimeForRefreshRozname() {
    const int today = Today().DayOfYear;
    // The flag shows that a day has been stored at all. The days are compared for equality, not
    // order, so the step from day 365 to day 1 also counts as a new day.
    const bool isTodays = PlayerData::GetBool("firstTimeSecondCAr") && PlayerData::GetInt("LastDayGive") == today;
    if ((isTodays && !SecondHandCars.empty()) || IsCallPending(kRenewal)) return;
    // The day is marked in the step that makes its stock, so a game closed in between renews it at the next start.
    After(
        1,
        [this, today] {
            PlayerData::SetBool("firstTimeSecondCAr", true);
            PlayerData::SetInt("LastDayGive", today);
            MakeSecondCars();
        },
        kRenewal);
}

void DataBase::LoadSecondHandCars() {
    for (int slot = 0; slot < SecondHandCarsCount; ++slot) {
        // Only the type, name and price are restored into the copy; the rest comes from the
        // catalogue entry. Wear and advert need no loading, as their getters look them up by name.
        CarItem offer = Car[PlayerData::GetIndex(OfferKey(slot, "Type"), Car.size())];
        offer.Name = PlayerData::GetString(OfferKey(slot, "Name"));
        // Must follow the name, which forms the key.
        offer.LoadPrice();
        // A stock with a gap was never finished, or is damaged. Without one, the next check makes a new stock.
        if (offer.Name.empty() || offer.Price <= 0) return SecondHandCars.clear();
        SecondHandCars.push_back(std::move(offer));
    }
}

void DataBase::MakeSecondCars() {
    // The new stock is completed aside and then swapped in, and the event comes last, so listeners
    // find the full new list.
    std::vector<CarItem> stock;
    for (int slot = 0; slot < SecondHandCarsCount; ++slot) stock.push_back(MakeOffer(slot));
    SecondHandCars = std::move(stock);
    OnSecondHandCarsRenewed.Raise();
}

CarItem DataBase::MakeOffer(int slot) {
    std::vector<const CarItem*> candidates;
    for (const CarItem& car : Car) {
        if (car.IsSoldSecondHand()) candidates.push_back(&car);
    }
    // `ReadBikes` has made sure that there is at least one candidate.
    const CarItem& model = *Random().Pick(candidates);
    // Clears what is stored under the new name, so it has to come before the setters below.
    CarItem offer = model.NewBike(model.Name);
    PlayerData::SetString(OfferKey(slot, "Name"), offer.Name);
    PlayerData::SetInt(OfferKey(slot, "Type"), CarIndex(offer.MyType));

    offer.SetSecondHandCarTitlePlusCount(Random().Index(offer.SecondHandTitle));
    offer.SetSecondHandCarTitlePlusDescriptionCount(Random().Index(offer.SecondHandDescription));
    const auto worn = [] { return static_cast<float>(Random().Int(0, 100)); };
    // `worn` is called anew for each part, so they wear independently. The values must be stored
    // before the price is worked out, because `CalcuteSecondCarPrice` reads them back.
    for (const Consumables part : AllOf<Consumables>()) offer.SetPartValue(part, worn());
    offer.SetHealth(worn());

    // `Price` is still the catalogue's here. A bike of 10000 whose worn parts cost 2000 to repair
    // is worth 8000, and 15 to 20 percent off leaves 6400 to 6800.
    const float value = (1 - Random().Range(0.15f, 0.2f)) * static_cast<float>(offer.CalcuteSecondCarPrice());
    // The integer division drops the remainder, so those amounts become 6000 or 6500.
    offer.Price = engine::RoundToInt(value) / kOfferPriceStep * kOfferPriceStep;
    // Without this `LoadSecondHandCars` would find no price for the offer at the next start.
    offer.SavePrice();
    return offer;
}

}  // namespace game
