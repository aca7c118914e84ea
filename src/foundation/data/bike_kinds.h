// The kinds of the player's bikes and of their parts. Names and numbers are stored, so neither may change.
#pragma once

namespace game {

/// The model of a bike. Its name begins the `Name` of every owned bike; the player never sees it.
enum class CarType { Honda, Comex, Rex, Pishro, Vespa, Harley, HondaSport, Hyosung, Suzuki250, Batman, Tesla };

/// An engine's sound: a thumping commuter, a buzzing moped, a deep twin, a howling sports bike.
enum class CarAudioType { Type1, Type2, Type3, Type4 };

/// The parts that wear. `Pile` is the battery.
enum class Consumables { Pile, Tire, Oil, BreakePad };

enum class HealthState { Normal, HalfRuined, Ruined };

}  // namespace game
