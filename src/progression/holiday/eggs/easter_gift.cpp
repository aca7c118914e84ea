/*
 * Rolls what an egg holds, describes it and hands it over. `GetEasterGift` draws the type, then
 * the amount, part or kind that goes with it; `Picture`, `Title` and `Grant` switch on that type.
 * A decoration is kept as a kind, and its next level is looked up in `DataBase` at each call, so
 * the answers follow the player's state at that moment.
 */
#include "progression/holiday/eggs/easter_gift.h"

#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

using Kind = Catalogue::DecorationsType;
using enum EasterGift::GiftBase;

// Where each gift's share of a roll ends; the rest is the decorations'.
constexpr float kCoinsBelow = 0.5f;
constexpr float kNothingBelow = 0.7f;
constexpr float kKitBelow = 0.9f;

int NextLevel(Kind kind) { return DataBase::Instance().GetDecorationCurrentNumber(kind) + 1; }

const Catalogue::Decoration& NextDecoration(Kind kind) {
    return DataBase::Instance().GetDecorationClass(kind).at(NextLevel(kind));
}

}  // namespace

EasterGift GetEasterGift() {
    std::vector<Kind> candidates;
    for (const Kind kind : AllOf<Kind>()) {
        // A kind at its last level has no next one for `NextDecoration` to find, so it stays out
        // of the draw.
        if (DataBase::Instance().GetDistanceDecorationCurrentNumber(kind) >= 1) candidates.push_back(kind);
    }

    // With no candidates the roll stops at 0.9, and the shares become 5/9 for coins and 2/9 each
    // for nothing and a kit.
    const float roll = Random().Range(0, candidates.empty() ? kKitBelow : 1);
    if (roll < kCoinsBelow) return {.Type = Coin, .Value = 100 * Random().Int(5, 20)};
    if (roll < kNothingBelow) return {.Type = Nothing};
    // The second test covers a roll of exactly 0.9 without candidates, which would otherwise pick
    // from an empty list.
    if (roll < kKitBelow || candidates.empty()) {
        const auto parts = AllOf<Consumables>();
        return {.Type = RepairConsmer, .RepairConsumables = Random().Pick(parts)};
    }
    return {.Type = Decoration, .DecorationGifted = Random().Pick(candidates)};
}

std::string EasterGift::Picture() const {
    switch (Type) {
        case Coin: return theme::kCoinPilePicture;
        case RepairConsmer: return "garage/" + SnakeNameOf(RepairConsumables);
        case Decoration: return NextDecoration(DecorationGifted).DefultSprite;
        case Nothing: break;
    }
    return "holiday/chick";
}

std::string EasterGift::Title() const {
    switch (Type) {
        case Coin: return Text("holiday.eggs.coins", Value);
        case RepairConsmer: return Text("holiday.eggs.kit", Text("repair.parts." + NameOf(RepairConsumables)));
        case Decoration: return NextDecoration(DecorationGifted).FarsiName;
        case Nothing: break;
    }
    return Text("holiday.eggs.nothing");
}

void EasterGift::Grant() const {
    switch (Type) {
        case Coin: MainManager::Instance().AddCoin(Value); break;
        case RepairConsmer: PlayerInformation::Instance().SetEasterEggConsumbaleNumber(RepairConsumables, 1); break;
        case Decoration:
            // The order matters: at level 2 this marks level 3 as purchased, then makes 3 the
            // current one. The other way round, `NextDecoration` would already mean level 4.
            NextDecoration(DecorationGifted).SetPurchased(true);
            DataBase::Instance().SetDecorationCurrentNumber(DecorationGifted, NextLevel(DecorationGifted));
            break;
        case Nothing: break;
    }
}

}  // namespace game
