/*
 * Keeps the player's place on a ladder of titles and moves it up as experience comes in. The place
 * is read from the player store on every call, while the experience lives in this object and
 * starts at 0 with each new one.
 */
#include "progression/milestones/epithet_manager.h"

#include "engine/io/input.h"
#include "foundation/content/content.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

constexpr const char* kPositionKey = "CurrentEpithetsPos";
constexpr int kTestXp = 10;

struct Ladder {
    std::vector<EpithetManager::Epithet> Epithets;

    static Ladder Read(const Json& json) { return {.Epithets = json["Epithets"].NonEmpty()}; }
};

}  // namespace

EpithetManager::Epithet EpithetManager::Epithet::Read(const Json& json) {
    return {.Title = json["Title"].Text(), .ValueSize = json["ValueSize"].AtLeast(1)};
}

EpithetManager::EpithetManager() : Epithets(Content<Ladder, "epithets.json">().Epithets) {}

int EpithetManager::CurrentEpithetPos() const { return PlayerData::GetIndex(kPositionKey, Epithets.size()); }

// A surplus carries over: with a size of 100, 95 points plus 10 store the next rung and leave 5.
// On the last rung the points stop at its size.
void EpithetManager::AddXp(int xp) {
    const int position = CurrentEpithetPos();
    const int size = Epithets[position].ValueSize;
    myXp_ += xp;
    if (position == std::ssize(Epithets) - 1) {
        myXp_ = std::min(myXp_, size);
    } else if (myXp_ >= size) {
        myXp_ -= size;
        PlayerData::SetInt(kPositionKey, position + 1);
    }
}

void EpithetManager::Update() {
    if (engine::Input().DebugKeyPressed(engine::Key::Space)) AddXp(kTestXp);
}

}  // namespace game
