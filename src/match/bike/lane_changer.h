#pragma once

#include "foundation/vocabulary.h"

namespace game {

class CarControler;
class EnvironmentObject;

/// Moves the bike from lane to lane, and notices when it has left one just behind a car: a near miss.
class LaneChanger : public Component {
public:
    explicit LaneChanger(CarControler& bike) : bike_(bike) {}

    /// One lane to the left (-1) or the right (1). Nothing happens at the kerb, or to a bike that is too slow.
    void Begin(int side);
    /// One step. A crashed bike lies where it is, and ends its move after the second chance.
    void Slide();
    /// A near miss pays once for each car, and never for one that was hit.
    void RuleOut(const EnvironmentObject& car);

private:
    const EnvironmentObject* CheckForwardForMooii() const;
    void Arrive();

    CarControler& bike_;
    bool moving_ = false;
    int side_ = 0;
    float fromX_ = 0;
    float elapsed_ = 0;
    float duration_ = 0;
    const EnvironmentObject* missed_ = nullptr;  ///< By the running move.
    const EnvironmentObject* ruledOut_ = nullptr;
};

}  // namespace game
