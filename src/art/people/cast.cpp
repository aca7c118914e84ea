/*
 * Holds the fixed appearance of the people in the game and turns an index or a passenger type into
 * a finished figure. The looks are compile-time tables of `Look`, where a field that an entry
 * leaves out keeps the default that `Look` gives it. A Build function puts together a `Character`,
 * which is a name, a look and an idle pastime, and hands it to `BuildFigure` with the `Finish` it
 * wants. The name is more than a label: the shared meshes are stored under it, so two different
 * looks must not go by the same name.
 */
#include "art/people/cast.h"

#include "art/kit/palette.h"
#include "engine/render/screen.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/road_kinds.h"

namespace game::art {
namespace {

// In the tables below the first three of these serve as skin, the next three as hair and the rest
// as cloth or shoes. An entry without a `Skin` or `HairColor` keeps the default of `Look`, so a
// change here leaves such entries as they are.
constexpr Color kFair = Rgb(0xF8CDA8);
constexpr Color kOlive = Rgb(0xE2A878);
constexpr Color kBronze = Rgb(0xCF9264);
constexpr Color kJet = Rgb(0x24202A);
constexpr Color kChestnut = Rgb(0x6B3E22);
constexpr Color kSilver = Rgb(0xDAD8D6);
constexpr Color kSlate = Rgb(0x4A5162);
constexpr Color kKhaki = Rgb(0xB49A6C);
constexpr Color kPlum = Rgb(0x7C3F98);
constexpr Color kRose = Rgb(0xF0608E);
constexpr Color kSky = Rgb(0x7DBDF0);

// The position in this table is the rider's index, so reordering the entries gives every stored or
// passed index another face. An entry missing at the end would still compile and show up as a
// plain default `Look`, while one too many would not compile. The designated fields have to follow
// the order in which `Look` declares them. `HeadwearColor` also dyes a headscarf, which is a
// `Hairdo`; that is why the fourth rider sets it without any `Headwear`.
constexpr std::array<Look, kRiderCount> kRiders{{
    // The cheerful everyman.
    {.Girth = 1.06f,
     .Belly = 0.02f,
     .Beard = Whiskers::Moustache,
     .Expression = Mouth::Grin,
     .Garment = Top::TaxiVest,
     .Cloth = kGold,
     .Under = Rgb(0x2F7FD0),
     .Accent = kNavy},
    // The young hotshot.
    {.Girth = 0.96f,
     .Skin = kOlive,
     .Hairdo = Hair::Quiff,
     .HairColor = kJet,
     .Eyewear = Glasses::Dark,
     .Expression = Mouth::Grin,
     .Garment = Top::Jacket,
     .Cloth = kRed,
     .Under = kChalk,
     .Accent = kChalk,
     .Trousers = Rgb(0x2C3244),
     .Shoes = kChalk},
    // The old hand.
    {.Girth = 1.08f,
     .Belly = 0.05f,
     .HairColor = kSilver,
     .Headwear = Hat::FlatCap,
     .HeadwearColor = Rgb(0x7A6248),
     .Beard = Whiskers::Beard,
     .Eyewear = Glasses::Round,
     .Garment = Top::Vest,
     .Cloth = Rgb(0x3F7A4E),
     .Under = kCream,
     .Accent = kOrange,
     .Trousers = Rgb(0x6B5644),
     .Wears = Extra::NeckScarf},
    // The sharp young woman.
    {.Girth = 0.9f,
     .Skin = kFair,
     .Hairdo = Hair::Headscarf,
     .HairColor = kChestnut,
     .HeadwearColor = kTurquoise,
     .Expression = Mouth::Grin,
     .Garment = Top::Jacket,
     .Cloth = kPlum,
     .Under = kCream,
     .Accent = kGold,
     .Trousers = Rgb(0x2C3244),
     .Shoes = Rgb(0xA8683A)},
    // The big-hearted tough.
    {.Size = 1.04f,
     .Girth = 1.2f,
     .Belly = 0.03f,
     .Muscle = 0.4f,
     .Skin = kOlive,
     .HairColor = kJet,
     .Headwear = Hat::Fedora,
     .HeadwearColor = Rgb(0x8A5A34),
     .Beard = Whiskers::Handlebar,
     .Garment = Top::Vest,
     .Cloth = Rgb(0x9A2440),
     .Under = kChalk,
     .Accent = kNavy,
     .Trousers = kCharcoal,
     .Wears = Extra::NeckScarf},
}};

// Looked up by the numeric value of `PassengerType`, so the entries must stand in the order of
// that enum; the compiler does not notice a swap. A new enumerator needs its look here at the same
// position, or the last type gets a default `Look`. `Size` does more than scale the skeleton:
// below 0.9 the head also gets a smaller nose, which applies to the schoolboy at 0.72 and the
// grandmother at 0.88. A negative `Stoop` is the opposite of a bent back and goes to those with a
// proud bearing.
constexpr std::array<Look, kEnumCount<PassengerType>> kPassengers{{
    // A schoolboy.
    {.Size = 0.72f,
     .Headwear = Hat::Cap,
     .HeadwearColor = kRed,
     .Expression = Mouth::Grin,
     .Garment = Top::Tee,
     .Cloth = kGold,
     .Accent = kBlue,
     .Shoes = kRed,
     .Wears = Extra::Backpack},
    // A young man.
    {.Girth = 0.95f,
     .Skin = kOlive,
     .Hairdo = Hair::Quiff,
     .HairColor = kJet,
     .Expression = Mouth::Grin,
     .Garment = Top::Jacket,
     .Cloth = kBlue,
     .Under = kChalk,
     .Accent = kOrange,
     .Trousers = kKhaki,
     .Shoes = kChalk},
    // A grandmother, back from the market.
    {.Size = 0.88f,
     .Girth = 1.15f,
     .Belly = 0.02f,
     .Stoop = 12,
     .Skin = kFair,
     .Hairdo = Hair::Headscarf,
     .HairColor = kChalk,
     .HeadwearColor = Rgb(0xF2A7B8),
     .Eyewear = Glasses::Round,
     .Garment = Top::Coat,
     .Cloth = Rgb(0x8A64B8),
     .Under = kCream,
     .Accent = kChalk,
     .Trousers = kSlate,
     .Holds = Prop::Basket},
    // A grandfather.
    {.Size = 0.95f,
     .Belly = 0.03f,
     .Stoop = 14,
     .Hairdo = Hair::Balding,
     .HairColor = kSilver,
     .Beard = Whiskers::Moustache,
     .Eyewear = Glasses::Round,
     .Garment = Top::Vest,
     .Cloth = Rgb(0xA8683A),
     .Under = kCream,
     .Accent = kLeather,
     .Trousers = kSlate,
     .Holds = Prop::Cane},
    // A neighbourhood gallant of the old school.
    {.Size = 1.03f,
     .Girth = 1.15f,
     .Belly = 0.04f,
     .Stoop = -4,
     .Skin = kOlive,
     .HairColor = kJet,
     .Headwear = Hat::Fedora,
     .HeadwearColor = kRubber,
     .Beard = Whiskers::Handlebar,
     .Garment = Top::Suit,
     .Cloth = kCharcoal,
     .Under = kChalk,
     .Accent = kRed,
     .Trousers = kCharcoal,
     .Shoes = kRubber,
     .Wears = Extra::NeckScarf},
    // A young woman.
    {.Size = 0.96f,
     .Girth = 0.88f,
     .Skin = kFair,
     .Hairdo = Hair::Headscarf,
     .HairColor = kChestnut,
     .HeadwearColor = kRose,
     .Expression = Mouth::Grin,
     .Garment = Top::Coat,
     .Cloth = kTurquoise,
     .Under = kCream,
     .Accent = kCream,
     .Shoes = kChalk,
     .Holds = Prop::Handbag},
    // A mother with her daughter.
    {.Size = 0.97f,
     .Hairdo = Hair::Headscarf,
     .HeadwearColor = kOrange,
     .Garment = Top::Coat,
     .Cloth = Rgb(0x2F8F66),
     .Under = kCream,
     .Accent = kCream,
     .Trousers = kSlate,
     .Wears = Extra::Child},
    // A builder.
    {.Muscle = 0.2f,
     .Skin = kOlive,
     .HairColor = kJet,
     .Headwear = Hat::HardHat,
     .HeadwearColor = kGold,
     .Beard = Whiskers::Stubble,
     .Garment = Top::Vest,
     .Cloth = kOrange,
     .Under = kSky,
     .Accent = kChalk,
     .Trousers = kSlate,
     .Holds = Prop::Toolbox},
    // A body builder.
    {.Size = 1.06f,
     .Girth = 1.1f,
     .Muscle = 1,
     .Stoop = -4,
     .Skin = kBronze,
     .Hairdo = Hair::Shaved,
     .HairColor = kJet,
     .Expression = Mouth::Grin,
     .Garment = Top::Singlet,
     .Cloth = kRed,
     .Accent = kChalk,
     .Trousers = kCharcoal,
     .Shoes = kChalk,
     .Holds = Prop::GymBag},
    // A gentleman on his way to the office.
    {.Girth = 1.04f,
     .Belly = 0.02f,
     .HairColor = Rgb(0x58545A),
     .Beard = Whiskers::Beard,
     .Eyewear = Glasses::Round,
     .Garment = Top::Suit,
     .Cloth = Rgb(0x35508C),
     .Under = kChalk,
     .Accent = kChalk,
     .Trousers = Rgb(0x35508C),
     .Holds = Prop::Briefcase},
    // A sleepy drifter.
    {.Girth = 0.86f,
     .Stoop = 16,
     .Skin = kOlive,
     .Hairdo = Hair::Shaggy,
     .Headwear = Hat::Beanie,
     .HeadwearColor = Rgb(0xB0553A),
     .Beard = Whiskers::Stubble,
     .Garment = Top::Suit,
     .Cloth = Rgb(0x7C8450),
     .Under = kKhaki,
     .Accent = kKhaki,
     .Trousers = Rgb(0x6B5644)},
    // A jolly uncle with fresh bread.
    {.Girth = 1.22f,
     .Belly = 0.09f,
     .Hairdo = Hair::Curly,
     .HairColor = kJet,
     .Beard = Whiskers::Moustache,
     .Expression = Mouth::Grin,
     .Garment = Top::Shirt,
     .Cloth = Rgb(0xF58AA0),
     .Under = kChalk,
     .Trousers = Rgb(0x6B5644),
     .Holds = Prop::Bread},
    // A teenager.
    {.Size = 0.92f,
     .Girth = 0.94f,
     .Hairdo = Hair::Shaggy,
     .HairColor = kChestnut,
     .Headwear = Hat::CapBackwards,
     .HeadwearColor = kNavy,
     .Garment = Top::Hoodie,
     .Cloth = Rgb(0x6CC040),
     .Accent = kOrange,
     .Trousers = kCharcoal,
     .Shoes = kOrange,
     .Wears = Extra::Headphones},
    // A student.
    {.Size = 0.92f,
     .Girth = 0.88f,
     .Hairdo = Hair::Headscarf,
     .HairColor = kJet,
     .HeadwearColor = kBlue,
     .Eyewear = Glasses::Round,
     .Expression = Mouth::Grin,
     .Garment = Top::Coat,
     .Cloth = kGold,
     .Under = kNavy,
     .Accent = kRose,
     .Shoes = kRose,
     .Wears = Extra::Backpack,
     .Holds = Prop::Book},
}};

// The order is the one promised beside `kVipCount`, so the two cannot be swapped without changing
// it there too. Both wear dark glasses, for which the head is modelled without eyes except in its
// far shape, where the glasses are left out instead.
constexpr std::array<Look, kVipCount> kVips{{
    {.Size = 1.03f,
     .Girth = 1.1f,
     .Belly = 0.04f,
     .Stoop = -4,
     .HairColor = kJet,
     .Headwear = Hat::Fedora,
     .HeadwearColor = kChalk,
     .Beard = Whiskers::Moustache,
     .Eyewear = Glasses::Dark,
     .Expression = Mouth::Grin,
     .Garment = Top::Suit,
     .Cloth = kChalk,
     .Under = kPlum,
     .Accent = kGold,
     .Trousers = kChalk,
     .Wears = Extra::Tie,
     .Holds = Prop::Briefcase},
    {.Girth = 0.9f,
     .Stoop = -3,
     .Skin = kFair,
     .Hairdo = Hair::Headscarf,
     .HairColor = Rgb(0xB8803C),
     .HeadwearColor = kChalk,
     .Eyewear = Glasses::Dark,
     .Garment = Top::Coat,
     .Cloth = Rgb(0xA81C48),
     .Under = kGold,
     .Accent = kGold,
     .Trousers = kRubber,
     .Shoes = kRubber,
     .Holds = Prop::Handbag},
}};

// Stands alone instead of in a table because no index chooses it. The bowl goes with the begging
// pastime that `BuildBeggar` adds; the look itself says nothing of how the figure moves. Since he
// wears a hat, the loose tuft of the shaggy hairdo is left out and only the hair close to the head
// remains.
constexpr Look kBeggar{.Size = 0.96f,
                       .Girth = 0.94f,
                       .Stoop = 12,
                       .Skin = kOlive,
                       .Hairdo = Hair::Shaggy,
                       .HairColor = kSilver,
                       .Headwear = Hat::Beanie,
                       .HeadwearColor = Rgb(0x4E8A70),
                       .Beard = Whiskers::Beard,
                       .Garment = Top::Coat,
                       .Cloth = Rgb(0x9A7650),
                       .Under = kKhaki,
                       .Accent = Rgb(0xB0553A),
                       .Trousers = kSlate,
                       .Wears = Extra::NeckScarf,
                       .Holds = Prop::Bowl};

// Shared by the officer on foot and the one on the patrol bike, so a change here shows on both.
// `Trousers` also colours the band of the peaked cap, which keeps cap and uniform matched.
// `Accent` is left at its default.
constexpr Look kOfficer{.Size = 1.03f,
                        .Girth = 1.08f,
                        .Belly = 0.02f,
                        .Stoop = -3,
                        .HairColor = kJet,
                        .Headwear = Hat::Peaked,
                        .HeadwearColor = kChalk,
                        .Beard = Whiskers::Moustache,
                        .Garment = Top::Shirt,
                        .Cloth = kChalk,
                        .Under = kNavy,
                        .Trousers = kNavy,
                        .Shoes = kRubber,
                        .Wears = Extra::Badge,
                        .Holds = Prop::Paddle};

// Size and girth stay at their defaults, so this figure has the ordinary build. `Accent` reaches
// up to the hat as well: it colours the rolled brim and the bobble of the pointed one.
constexpr Look kHolidayFigure{.Skin = kOlive,
                              .HairColor = kJet,
                              .Headwear = Hat::Pointed,
                              .HeadwearColor = kRed,
                              .Beard = Whiskers::Moustache,
                              .Expression = Mouth::Grin,
                              .Garment = Top::Coat,
                              .Cloth = kRed,
                              .Under = kGold,
                              .Accent = kGold,
                              .Trousers = kRed,
                              .Shoes = kGold,
                              .Wears = Extra::Sash,
                              .Holds = Prop::Tambourine};

// Makes the character at `index` of a table, named after its troupe and its place there, with the
// default pastime of standing about. The table's length comes in as `Count`, so the wrapping
// follows the table when it grows. `Count` must not be zero, as it is the divisor.
template <std::size_t Count>
Character Pick(const char* troupe, const std::array<Look, Count>& looks, int index) {
    // Going through `unsigned` keeps the remainder from being negative, so the lookup stays inside
    // the table for any `int`. With five riders, 7 becomes 2. A negative index turns into a large
    // number first: with a 32-bit `unsigned`, -1 is 4294967295, whose remainder by 5 is 0.
    const std::size_t wrapped = static_cast<unsigned>(index) % Count;
    // The name takes the wrapped number, not the one passed in. Riders 2 and 7 are thus both
    // "rider2" and share their meshes; with the raw index the same look would be modelled again
    // under a second name.
    return {troupe + std::to_string(wrapped), looks[wrapped]};
}

}  // namespace

Character RiderCharacter(int index) { return Pick("rider", kRiders, index); }
// The wrapping in `Pick` applies here too, so a value past the last enumerator gives some
// passenger and not a read outside the table.
Character PassengerCharacter(PassengerType type) { return Pick("passenger", kPassengers, ToInt(type)); }

// `Hero` is the finest finish: its heads have 18 sides where `Street` has 12, and get locks of
// hair at the nape.
Figure BuildRider(Node& node, int index) { return BuildFigure(node, RiderCharacter(index), Finish::Hero); }
Figure BuildRidingRider(Node& node, int index) {
    // The detail level is read once, while the figure is built; a later change of the setting does
    // not reach a figure that already stands. Both finishes can exist side by side because the
    // finish is part of the mesh's key.
    const bool low = engine::Screen().GetDetail() == engine::Detail::Low;
    return BuildFigure(node, RiderCharacter(index), low ? Finish::Street : Finish::Hero);
}
Figure BuildPassenger(Node& node, PassengerType type) {
    return BuildFigure(node, PassengerCharacter(type), Finish::Street);
}
// The names come out as "vip0" and "vip1", apart from the riders and passengers with the same
// numbers.
Figure BuildVip(Node& node, int index) { return BuildFigure(node, Pick("vip", kVips, index), Finish::Street); }
// These single characters are put together on the spot. Their names carry no number, so they
// cannot collide with one that `Pick` makes.
Figure BuildBeggar(Node& node) { return BuildFigure(node, {"beggar", kBeggar, Pastime::Beg}, Finish::Street); }
Figure BuildOfficer(Node& node) { return BuildFigure(node, {"officer", kOfficer}, Finish::Street); }
// Same look as `BuildOfficer`, but under another name, so its meshes are kept under keys of their
// own, the far shape included.
Figure BuildPatrolRider(Node& node) { return BuildFigure(node, {"patrol rider", kOfficer}, Finish::Hero); }
Figure BuildHolidayFigure(Node& node) {
    // Without the pastime given here the figure would fall back to `Pastime::Stand`.
    return BuildFigure(node, {"holiday", kHolidayFigure, Pastime::Dance}, Finish::Street);
}

}  // namespace game::art
