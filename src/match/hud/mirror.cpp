/*
 * Fills the mirror's seats from a list of passengers, in the list's order, and passes boarding and
 * getting off to the animator as parameters.
 */
#include "match/hud/mirror.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "road/people/passenger.h"

namespace game {

Mirror::Mirror(Animator& animator, std::vector<Slot> slots, Node& over4Passenger)
    : MyAnimator(animator), slots_(std::move(slots)), over4Passenger_(over4Passenger) {
    // An empty list puts each slot into its empty look from the start.
    Referesh({});
}

void Mirror::Referesh(const std::vector<Passenger*>& passengers) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const bool taken = i < passengers.size();
        slots_[i].Empty.SetActive(!taken);
        slots_[i].Occupied.SetActive(taken);
        if (taken) slots_[i].Load.SetPicture(passengers[i]->WithShipment ? "hud/box" : "hud/bag");
    }
    // With two slots, the mark for more comes up at the third passenger.
    over4Passenger_.SetActive(passengers.size() > slots_.size());
}

void Mirror::Show() { MyAnimator.SetTrigger("Show"); }

void Mirror::PassengerExiting() { MyAnimator.SetBool("Exiting", true); }

void Mirror::PassengerExited() { MyAnimator.SetBool("Exiting", false); }

}  // namespace game
