#pragma once

#include <optional>

#include "foundation/data/car_item.h"
#include "foundation/vocabulary.h"

namespace game {

/// The timed repair of an owned bike's body. Its start is stored, so the wait runs on while the game is closed. It
/// lasts for the whole run.
class RepairBodySystem : public Component, public Singleton<RepairBodySystem> {
public:
    /// Asks the player, if the bike is usable.
    void RepairThisCar(const CarItem& car);
    /// The answers to that question.
    void Accept();
    void Close() { currentCar_.reset(); }
    /// Of the bike that is being asked about; 0 when there is none.
    int AskedPrice() const { return currentCar_ ? currentCar_->RepairBodyPrice() : 0; }

    /// Ends every repair whose time is up, and raises nothing.
    void Check();
    /// Ends the bike's repair for `NecessaryInfo::EndRepairTimePrice`, or says that the coins are too few. A bike that
    /// has nothing to wait for costs nothing.
    void FinishNow(const CarItem& car);
    /// Ends the bike's repair for free.
    void EndRepaired(const CarItem& car);

    /// A repair has started, or was ended by `EndRepaired`.
    Event<> OnRepairStart;

private:
    std::optional<CarItem> currentCar_;
};

}  // namespace game
