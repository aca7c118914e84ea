// The police version's own small catalogue: patrol vehicles and guns, each free or unlocked once for coins, and the
// player's choice of each. Choices and unlocks are stored without the user's prefix, so they belong to the device.
#pragma once

#include <string>
#include <vector>

#include "art/bikes/patrol.h"
#include "art/props/police.h"
#include "foundation/data/car_item.h"
#include "foundation/vocabulary.h"

namespace game {

class Json;

class PoliceDataBase : public Component, public Singleton<PoliceDataBase> {
public:
    struct Car {
        std::string Name;  ///< The stem of its stored unlock.
        CarType Type;      ///< The catalogue's bike under the dress; its name and its ride come from there.
        art::PatrolStyle Style;
        int Price;  ///< Coins; 0 is free.

        /// Null, with an error in the log, when the catalogue has no bike of `Type`.
        const CarItem* GetCarItem() const;
        bool IsUnlocked() const;
        /// Stores the unlock; there is no way to lock it again.
        void SetIsUnlocked() const;
        std::string Sprite() const;

        static Car Read(const Json& json);
    };

    struct Gun {
        std::string Name;
        std::string FarsiName;
        art::GunModel Model;
        float ReloadTime;    ///< The least time between two shots, in seconds.
        float Damage;        ///< Of a suspect's health, which is 1 when whole.
        float BulletsCount;  ///< For the page's description only.
        int Price;
        std::string Sound;  ///< A clip of `effects/`.

        bool IsUnlocked() const;
        void SetIsUnlocked() const;
        std::string Sprite() const;

        static Gun Read(const Json& json);
    };

    /// content/police.json
    struct Catalogue {
        std::vector<Car> Cars;  ///< In the order of the page, which stored choices count in.
        std::vector<Gun> Guns;
        static Catalogue Read(const Json& json);
    };

    PoliceDataBase();

    const std::vector<Car>& Cars;
    const std::vector<Gun>& Guns;

    /// A stored choice beyond its list, as after the list was cut short, reads as the first.
    int CurrentCar() const;
    void SetCurrentCar(int index) const;
    int CurrentGun() const;
    void SetCurrentGun(int index) const;
    const Gun& ChosenGun() const { return Guns[CurrentGun()]; }
    const Car& ChosenCar() const { return Cars[CurrentCar()]; }
};

}  // namespace game
