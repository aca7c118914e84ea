// The choices that the menus offer and other layers act on.
#pragma once

namespace game {

enum class CameraMode { BackView, SideView };

/// Whether the radio plays all owned tracks or only the chosen one.
enum class CarMusicMode { All, One };

enum class StoreTabs { MyCars, ShopCar, Driver, SpecialItems, Decorations, Musics, Horns };

/// The games that keep a high score: parking, lane weaving, the no-brake drive and the police version.
enum class MinigameType { ParkDobl, LayiBazi, NoneBrake, PoliceGame };

/// A line of the sale chat: the buyer's white bubble, the player's green one, or a sticker.
enum class MessageType { White, Green, Sticker };

}  // namespace game
