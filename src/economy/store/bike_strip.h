#pragma once

#include <vector>

#include "foundation/data/car_item.h"
#include "foundation/ui/theme.h"

namespace game {

/// The row of small bikes below the turntable: the buttons "Bike0", "Bike1" and so on, from the left.
class BikeStrip : public Component {
public:
    explicit BikeStrip(const std::vector<CarItem>& bikes);

    /// Frames that button and glides until it is in the middle.
    void Mark(int number);
    /// Where a tab may pin a mark of its own.
    Node& CardOf(int number) const { return cards_.at(number)->GetNode(); }

    Event<int> OnChosen;

private:
    void Update() override;

    std::vector<theme::Card*> cards_;
    engine::ScrollView* view_;
    float glideFrom_ = 1;
    float glideTo_ = 1;
    float glideLeft_ = 0;  ///< Seconds.
};

BikeStrip& AddBikeStrip(Node& stage, const std::vector<CarItem>& bikes);

}  // namespace game
