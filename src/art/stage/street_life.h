// What moves about the menus' street corner. All of it draws on random sources of its own.
#pragma once

#include <vector>

#include "foundation/vocabulary.h"

namespace game::art {

/// One lane of the avenue, up which one car after another drives.
class MenuPeapleCar : public Component {
public:
    /// `animator` drives the cars' common parent up the lane and calls `Check` before each run.
    MenuPeapleCar(std::vector<Node*> cars, Animator& animator, int seed);

    /// Shows another car than the last, at a speed of its own.
    void Check();

private:
    std::vector<Node*> cars_;
    Animator& animator_;
    engine::RandomSource random_;
    int shown_ = -1;
};

void AddTraffic(Node& stage);
void AddPassersBy(Node& stage);
/// A few pigeons that peck around the node. The animator heeds the triggers "Fly" and "Refresh".
Animator& AddPigeons(Node& node);

}  // namespace game::art
