/*
 * Fills one reusable card with the texts and picture of a road thing, freezes the game and holds
 * back the OK button for a reading time. Texts, picture path and the stored "seen" mark are all
 * derived from the name of the `EOIType`.
 */
#include "match/pages/show_information_things.h"

#include "engine/audio/audio.h"
#include "engine/ui/graphics.h"
#include "foundation/data/enum_names.h"
#include "foundation/storage/player_data.h"
#include "foundation/text/texts.h"
#include "road/road_match.h"

namespace game {
namespace {

constexpr float kReadingSeconds = 3;

using Card = ShowInformationThings::EOInformationClass;

// Renaming an `EOIType` changes this key, and players would then count as not having seen that
// card.
std::string KeyOf(EOIType type) { return "EOI-" + NameOf(type); }

}  // namespace

std::string Card::Title() const { return Text("hud.card." + SnakeNameOf(Type) + ".title"); }
std::string Card::Descripton() const { return Text("hud.card." + SnakeNameOf(Type) + ".text"); }
std::string Card::MySprite() const { return "portraits/road/" + NameOf(Type); }
bool Card::Used() const { return PlayerData::GetBool(KeyOf(Type)); }
void Card::SetUsed() const { PlayerData::SetBool(KeyOf(Type), true); }

ShowInformationThings::ShowInformationThings(Image& picture, Label& title, Label& description, Node& okButton)
    : picture_(picture), title_(title), description_(description), okButton_(okButton) {}

void ShowInformationThings::Active(EOIType type) {
    const Card card = GetEOI(type);
    picture_.SetPicture(card.MySprite());
    title_.SetText(card.Title());
    description_.SetText(card.Descripton());
    // The card is reused, so the button and the reading time are reset for each showing.
    okButton_.SetActive(false);
    startShowTime_ = 0;
    GetNode().SetActive(true);
    engine::PlaySound("effects/popup");
    Time().SetScale(0);
}

void ShowInformationThings::Update() {
    if (startShowTime_ > kReadingSeconds) {
        okButton_.SetActive(true);
    } else {
        // Counts fixed engine steps, because the card has set the time scale to 0. At 60 steps a
        // second the button would come after about 180 updates.
        startShowTime_ += engine::kStepSeconds;
    }
}

void ShowInformationThings::OnDestroy() {
    // A card may come up while the ride is being left, and must not freeze the next scene.
    if (GetNode().IsActive()) Time().SetScale(1);
}

void ShowInformationThings::OnOkClick() {
    // The back key may have paused the match beneath the card.
    if (CurrentMatch().CurrentGameState() != GameState::Pause) Time().SetScale(1);
    GetNode().SetActive(false);
}

}  // namespace game
