#pragma once

namespace game {

/// What the spawner places, in the order in which the kinds get their turn in a step.
enum class SpawnKind {
    Obstacle,
    Passenger,
    Ambulance,
    EndTrip,
    Police,
    Bump,
    Passer,
    Car,
    Beggar,
    Pit,
    Ball,
    Coin,
    Helmet,
    MetroIntro,
    NissanBox,
    NissanBoxExit,
    JumpRoad,
    EasterEgg,
};

}  // namespace game
