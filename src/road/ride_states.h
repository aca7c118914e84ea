// The states of a ride that the road and the match share.
#pragma once

namespace game {

/// What the match is showing. `Repechage` is the second chance and `Telegram` the chat on the phone. The numbers are
/// the match's own, and 4 is none of them.
enum class GameState {
    Play = 0,
    Pause = 1,
    Repechage = 2,
    GameOver = 3,
    Telegram = 5,
    Quest = 6,
    EasterEgg = 7,
    EndOfLeague = 8,
    RankingTable = 9,
    LoadingLeague = 10,
};

/// What the bike is doing. `Wasted` is under arrest; in `DriverOut` the rider is on foot.
enum class CarState {
    Off,
    Starting,
    Idle,
    SpeedUp,
    Braking,
    Crash,
    PassengerExiting,
    PassengerEntering,
    PassengerWithShipmentWaiting,
    BeforeJump,
    Jump,
    Wasted,
    DriverOut,
};

/// Where the bike is struck.
enum class CrashType { Forward, Backward, RightSide, LeftSide };

/// A thing that is explained on a card when the player first meets it.
enum class EOIType { Police, Ambulance, JumpRoad, Beggar };

}  // namespace game
