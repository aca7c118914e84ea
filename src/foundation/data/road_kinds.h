// The kinds of people, things and offences on the road. Quests store the numbers, so the order may not change.
#pragma once

namespace game {

/// The figure of a passenger or a pedestrian.
enum class PassengerType {
    PesarBache_m,
    PesarJavan_m,
    Pirzan_f,
    Pirmard_m,
    Jahel_m,
    DokhtarJavan_f,
    SosanoDokhtaresh_f,
    KargarAfghani_m,
    MardBadansaz_m,
    MardMohtaram_m,
    Motad_m,
    Hoshangi_m,
    New_Boy,
    New_Girl,
};

enum class ObstacleType {
    None,
    Cone,
    Barricade,
    Pit,
    Bump,
    Trash,
    Car,
    JumpRoad,
    Beton,
    Passer,
    Beggar,
    Coin,
    PoliceCar,
    EasterEgg,
    Box,
    BoxExit,
    MetroIntro,
    Helmet,
};

/// The model of a traffic car.
enum class ObstacleCarType { Pegout206, Samand, Nissan, Pride, L90 };

enum class TrafficLightState { Green, Yellow, Red };

/// A sign that announces the rule of a stretch of road.
enum class TrafficBoardType { NoHorn, OverSpeed, NoPark, CrossRoad };

/// A traffic offence. `CrossRoad` is running a red light; `Mooii`, a near miss, alerts the police but costs no fine.
enum class Abuse { Overspeed, Horn, Stop, CrossRoad, EscapeFromPolice, Mooii };

}  // namespace game
