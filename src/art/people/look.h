// What sets one figure apart from another, and the skeleton that they share.
#pragma once

#include <optional>

#include "art/kit/shape.h"
#include "art/people/figure.h"

namespace game::art {

enum class Hair { Short, Quiff, Curly, Shaggy, Balding, Shaved, Headscarf };
enum class Hat { None, Cap, CapBackwards, FlatCap, Fedora, Beanie, Peaked, HardHat, Pointed };
enum class Whiskers { None, Moustache, Handlebar, Stubble, Beard };
enum class Glasses { None, Round, Dark };
enum class Mouth { Smile, Grin };

/// The cut of the upper garment.
enum class Top {
    Tee,       ///< Short sleeves, with a band across the chest.
    Singlet,   ///< Bare arms.
    Shirt,     ///< Buttoned.
    Jacket,    ///< Open over a shirt, with stripes down its back.
    Suit,      ///< Lapels over a shirt.
    Vest,      ///< A waistcoat over shirt sleeves.
    TaxiVest,  ///< As `Vest`, with a chequered band.
    Hoodie,
    Coat,  ///< To the knees.
};

/// Worn on the body.
enum class Extra { None, Tie, NeckScarf, Backpack, Headphones, Child, Badge, Sash, Necklace };
/// Held in a hand.
enum class Prop { None, Cane, Basket, Bread, Briefcase, Handbag, GymBag, Toolbox, Book, Bowl, Paddle, Tambourine };

struct Look {
    float Size = 1;
    float Girth = 1;
    float Belly = 0;   ///< How far it stands out, in units.
    float Muscle = 0;  ///< 1 for a body builder.
    float Stoop = 0;   ///< Degrees.
    Color Skin = Rgb(0xF0BC90);

    Hair Hairdo = Hair::Short;
    Color HairColor = Rgb(0x33241E);
    Hat Headwear = Hat::None;
    Color HeadwearColor = Rgb(0x16324F);  ///< Of the hat or headscarf.
    Whiskers Beard = Whiskers::None;
    Glasses Eyewear = Glasses::None;
    Mouth Expression = Mouth::Smile;

    Top Garment = Top::Shirt;
    Color Cloth;   ///< Of the garment,
    Color Under;   ///< of the shirt below it,
    Color Accent;  ///< and of trimmings and extras.
    Color Trousers = Rgb(0x36548A);
    Color Shoes = Rgb(0x4A3024);
    Extra Wears = Extra::None;
    Prop Holds = Prop::None;
};

// The skeleton of a figure of size 1.
inline constexpr float kAnkleHeight = 0.09f;
inline constexpr float kShinLength = 0.34f;
inline constexpr float kThighLength = 0.36f;
inline constexpr float kHipHeight = kAnkleHeight + kShinLength + kThighLength;
inline constexpr float kWaistHeight = 0.08f;      ///< Above the hips.
inline constexpr float kShoulderHeight = 0.345f;  ///< Above the waist.
inline constexpr float kNeckHeight = 0.46f;       ///< Above the waist.
inline constexpr float kArmLength = 0.27f;
inline constexpr float kForearmLength = 0.24f;
inline constexpr float kPalmReach = 0.055f;          ///< From the wrist to the middle of the hand.
inline constexpr Vec3 kHeadCentre{0, 0.2f, 0.015f};  ///< From the neck.
inline constexpr Vec3 kHeadRadii{0.205f, 0.21f, 0.195f};
inline constexpr Vec3 kEyeLevel{0, 0.2f, 0};  ///< Where the eyes' bone lies in the head.

/// The bones that follow the joints in a figure's mesh.
enum ExtraBone { kHeadwearBone = kJointCount, kEyesBone, kPropBone };

/// Children have nearly the head of a grown-up.
inline float HeadSize(const Look& look) { return (look.Size + 2) / 3; }
inline float ShoulderWidth(const Look& look) { return 0.205f * look.Girth + 0.075f * look.Muscle; }
inline float HipWidth(const Look& look) { return 0.092f * look.Girth; }
/// Gestures are made with the right hand, and luggage is left to the other.
inline bool InRightHand(Prop prop) { return prop == Prop::Bowl || prop == Prop::Paddle || prop == Prop::Tambourine; }

/// How finely a figure is modelled: for afar, for the street, or to be seen close up all the time.
enum class Finish { Far, Street, Hero };

/// The whole jointed figure.
Shape FigureShape(const Look& look, Finish finish);

}  // namespace game::art
