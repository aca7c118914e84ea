#pragma once

#include <vector>

#include "foundation/data/road_kinds.h"
#include "foundation/vocabulary.h"
#include "road/ride_states.h"

namespace game {

class Passenger;
struct Section;

/// What the road needs of the match around it. While one exists it is `CurrentMatch()`; it must exist from the road's
/// `Start` on. In each step of play it calls `EnvironmentAdmin::UpdatePlayerPosition`.
class RoadMatch {
public:
    virtual GameState CurrentGameState() const = 0;
    /// The section last entered, until `OnExitSectionsEvent`; else null.
    virtual const Section* CurrentSection() const = 0;

    /// Coins earned in play.
    virtual void AddCoin(int amount) = 0;
    virtual void AddEasterNumber(int look) = 0;
    virtual int EasterEggCount() const = 0;
    /// `empty`: the bike went through the gap.
    virtual void CarOnBump(bool empty) = 0;
    virtual void CarOnPit() = 0;
    /// Shows the card about a thing, unless this player has seen it.
    virtual void ShowFirstEncounter(EOIType type) = 0;

    // Passengers

    /// Filled by the passengers: those whose trip is over but who may not say so yet.
    std::vector<Passenger*> PassengerWaitingForAlertExitList;
    virtual bool CanPassengerAlertToExit() const = 0;
    virtual bool CanMakeAmbulance() const = 0;
    virtual bool CanMakeCrossRoad() const = 0;
    /// Redraws the mirror from those on board.
    virtual void RefreshMirror(bool showed) = 0;
    /// Flies a box or a bag from one node to the other.
    virtual void ShowPassengerIcon(bool isBox, Node& from, Node& to) = 0;
    /// Set while the rider is on foot.
    bool CantShowShipmentIconBool = false;

    // The law

    virtual void PlayerAbused(Abuse abuse) = 0;
    Event<Abuse> OnPlayerAbusedPoliceEvent;
    Event<> OnCarCrashed;
    virtual void ActiveVisualPolice() = 0;
    virtual void DeactiveVisualPolice() = 0;
    /// The arrest begins,
    virtual void PlayerEmalGhanoon() = 0;
    /// and ends in the second chance.
    virtual void PlayerWasted() = 0;

    // The metro

    bool IsInOtherSide = false;
    virtual void GoOtherSide() = 0;
    virtual void GoGround() = 0;

protected:
    RoadMatch() = default;
    ~RoadMatch() = default;

private:
    friend RoadMatch& CurrentMatch();

    /// A member rather than a base, so that the match can be a `Singleton` of its own.
    struct Listing : Singleton<Listing> {
        explicit Listing(RoadMatch& match) : Match(match) {}
        RoadMatch& Match;
    } listing_{*this};
};

/// Throws when there is none.
inline RoadMatch& CurrentMatch() { return RoadMatch::Listing::Instance().Match; }

}  // namespace game
