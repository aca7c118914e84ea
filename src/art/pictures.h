// The pictures that are photographs of models.
#pragma once

#include <string>

namespace game {
enum class CarType;
enum class PassengerType;
}  // namespace game

namespace game::art {

enum class GunModel;
enum class PatrolStyle;

/// Puts the logo, the portraits and the models' own pictures into the picture library. Call it once at the start;
/// nothing is drawn until a picture is first needed.
void DefinePictures();

inline constexpr const char* kLogo = "logo";  ///< Twice as wide as high.

/// Portraits have a clear background. A bike's is 3:2; a person's is a square of head and shoulders.
std::string BikePortrait(CarType type);
std::string RiderPortrait(int index);
/// The officer who rides the patrol bike.
std::string PatrolRiderPortrait();
std::string PassengerPortrait(PassengerType type);
/// A bike in patrol dress, 3:2 as a bike's; a gun on its side, 2:1.
std::string PatrolPortrait(CarType type, PatrolStyle style);
std::string GunPortrait(GunModel model);

}  // namespace game::art
