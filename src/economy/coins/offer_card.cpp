/*
 * Builds a card for one offer and fills in its reward. The offer's value picks its place, its
 * texts, its picture and its colours, so the callers pass only the offer and a prefix for the
 * button's name.
 */
#include "economy/coins/offer_card.h"

#include "foundation/data/enum_names.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme/parts.h"

namespace game {

OfferCard::OfferCard(Label& reward, Button& go, Node& tick) : Go(go), reward_(reward), tick_(tick) { SetTaken(false); }

void OfferCard::SetReward(int coins) { reward_.SetText(Text("coins.amount", MathHelper::GetStringWithComma(coins))); }

OfferCard& AddOfferCard(Node& parent, CoinOffer offer, const std::string& buttonPrefix) {
    const bool video = offer == CoinOffer::Video;
    // This name finds the picture and the two texts, ".task" and ".go", so a new offer needs all
    // three under it.
    const std::string name = SnakeNameOf(offer);
    const std::string key = "coins.offers." + name;
    // The enum's value is the card's position among 3, so the order of CoinOffer is the order on
    // the page.
    Node& card = theme::AddCard(parent, NameOf(offer), theme::Share(ToInt(offer), 3, 18)).GetNode();

    Node& stage = theme::AddWell(card, "Stage", TopBand(186, 12, 12), 14);
    theme::AddRays(stage, At({0, 0}, {186, 186}), video ? theme::kYellow : theme::kTeal);
    Node& picture = AddPicture(stage, "Picture", At({0, -3}, {220, 176}), "coins/" + name).GetNode();
    // Each offer has its own last argument, 1.8, 2.1 and 2.4, so the pictures do not bob in step.
    engine::AddBob(picture, {0, 7, 0}, 1.8f + 0.3f * static_cast<float>(offer));

    // The shade is the parent of the disc, the check and the word, so SetTaken shows or hides them
    // all with one switch.
    Node& tick = AddImage(stage, "Tick", Fill(), {.Tint = theme::kDeep.WithAlpha(0.72f), .Radius = 14}).GetNode();
    AddImage(tick, "Disc", At({0, 22}, {92, 92}), theme::Glossy(theme::kGreen, theme::kRound));
    theme::AddIcon(tick, "Check", At({0, 22}, {60, 60}), "check");
    theme::AddText(tick, "Taken", At({0, -54}, {220, 44}), Text("coins.taken"), theme::Sized(theme::kOverScene, 28));

    theme::AddText(card, "Task", TopBand(76, 204, 10), Text(key + ".task"), theme::Sized(theme::kParagraph, 25));
    Label& reward = theme::AddPrice(card, "Reward", Inside(anchor::kBottom, {0, 108}, {220, 50}));
    auto& go = theme::AddButton(card, buttonPrefix + NameOf(offer), BottomBand(78, 18, 18), Text(key + ".go"),
                                video ? "play" : "open-in-new", video ? theme::Role::Main : theme::Role::Second);
    return card.Add<OfferCard>(reward, go, tick);
}

}  // namespace game
