/*
 * Serves the cars and guns of the police game from police.json and keeps the player's choice and
 * unlocks in the preferences. The entries hold no progress themselves: an unlocked flag is stored
 * under a key made from the entry's Name, and the current car and gun are stored as positions in
 * their lists.
 */
#include "minigames/police/police_data_base.h"

#include "art/pictures.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "foundation/content/content.h"
#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

constexpr const char* kCurrentCar = "PoliceCurrentCar";
constexpr const char* kCurrentGun = "PoliceCurrentGun";

const PoliceDataBase::Catalogue& TheCatalogue() { return Content<PoliceDataBase::Catalogue, "police.json">(); }

bool RawFlag(const std::string& key) { return engine::Prefs().GetInt(key) == 1; }

}  // namespace

// Null, after a log entry, when the data base has no car of this type, so callers must check.
const CarItem* PoliceDataBase::Car::GetCarItem() const {
    const CarItem* entry = DataBase::Instance().GetCar(Type);
    if (!entry) engine::LogError("Not Found - " + NameOf(Type));
    return entry;
}

// A price of 0 means unlocked without a stored flag. Renaming an entry changes its key, so an
// unlock stored under the old name no longer counts. The suffix differs from that of the guns, so
// a car and a gun may share a name.
bool PoliceDataBase::Car::IsUnlocked() const { return Price == 0 || RawFlag(Name + "-pununlu"); }
void PoliceDataBase::Car::SetIsUnlocked() const { engine::Prefs().SetInt(Name + "-pununlu", 1); }
std::string PoliceDataBase::Car::Sprite() const { return art::PatrolPortrait(Type, Style); }

PoliceDataBase::Car PoliceDataBase::Car::Read(const Json& json) {
    return {.Name = json["Name"], .Type = json["Type"], .Style = json["Style"], .Price = json["Price"].AtLeast(0)};
}

bool PoliceDataBase::Gun::IsUnlocked() const { return Price == 0 || RawFlag(Name + "-gpununlu"); }
void PoliceDataBase::Gun::SetIsUnlocked() const { engine::Prefs().SetInt(Name + "-gpununlu", 1); }
std::string PoliceDataBase::Gun::Sprite() const { return art::GunPortrait(Model); }

PoliceDataBase::Gun PoliceDataBase::Gun::Read(const Json& json) {
    // The lower bounds keep reload time, damage and bullet count above zero; the price may be 0,
    // which IsUnlocked takes as unlocked.
    return {.Name = json["Name"],
            .FarsiName = json["FarsiName"].Text(),
            .Model = json["Model"],
            .ReloadTime = json["ReloadTime"].AtLeast(0.05f),
            .Damage = json["Damage"].Between(0.01f, 1.0f),
            .BulletsCount = json["BulletsCount"].AtLeast(1.0f),
            .Price = json["Price"].AtLeast(0),
            .Sound = json["Sound"].Clip()};
}

PoliceDataBase::Catalogue PoliceDataBase::Catalogue::Read(const Json& json) {
    return {.Cars = json["Cars"].NonEmpty(), .Guns = json["Guns"].NonEmpty()};
}

PoliceDataBase::PoliceDataBase() : Cars(TheCatalogue().Cars), Guns(TheCatalogue().Guns) {}

// The stored number is a position, so reordering the list in police.json changes which car it
// means.
int PoliceDataBase::CurrentCar() const { return GetRawIndex(kCurrentCar, Cars.size()); }
void PoliceDataBase::SetCurrentCar(int index) const { engine::Prefs().SetInt(kCurrentCar, index); }
int PoliceDataBase::CurrentGun() const { return GetRawIndex(kCurrentGun, Guns.size()); }
void PoliceDataBase::SetCurrentGun(int index) const { engine::Prefs().SetInt(kCurrentGun, index); }

}  // namespace game
