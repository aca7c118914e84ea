#pragma once

#include "match/hud/displays.h"

namespace game {

class CarControler;
class CoreManager;

/// Joins a match and its displays: presses and swipes go to the bike, what happens goes to the widgets, and in each
/// step the states of match and bike choose the layout and the page.
class DisplayLink : public Component {
public:
    DisplayLink(CoreManager& match, const Displays& displays);

    const Displays Shown;

private:
    void Start() override { LateUpdate(); }
    void LateUpdate() override;

    void ConnectControls();
    void ConnectHorn();
    void ConnectNotices();
    void ConnectPassengers();
    void ConnectLeague();
    void ReadCardKeys() const;

    CoreManager& match_;
    CarControler& bike_;
    bool steeringHinted_ = false;
};

}  // namespace game
