// The instruments of the driving display.
#pragma once

#include "engine/ui/rect.h"
#include "foundation/vocabulary.h"

namespace game {

/// A speedometer with a needle and a read-out.
class SpeedDial : public Component {
public:
    static constexpr float kTopSpeed = 200;  ///< The end of the scale, in km/h.
    static constexpr float kSweep = 240;     ///< Degrees from its start to there.

    SpeedDial(Node& needle, Label& readOut) : needle_(needle), readOut_(readOut) {}

    void Show(float kilometresAnHour);
    /// In degrees, anticlockwise from straight up.
    static float AngleOf(float kilometresAnHour);

private:
    void Update() override;

    Node& needle_;
    Label& readOut_;
    float speed_ = 0;
    float needleSpeed_ = 0;
};

/// The ring around the free-wheelie button: full and bright when a wheelie is ready.
class GamePlay_AirTireState : public Component {
public:
    explicit GamePlay_AirTireState(Image& circle) : circle_(circle) {}

private:
    void Update() override;

    Image& circle_;
};

/// The ring around the start button, which fills as the engine is cranked: a weak battery takes seconds to catch. It
/// stands on the button and shows the ring, `circle`'s track, only while there is cranking to show.
class StartCrankRing : public Component {
public:
    explicit StartCrankRing(Image& circle) : circle_(circle) {}

private:
    void Update() override;

    Image& circle_;
};

/// Shows how long the helmet still lasts.
class UI_HelmetIcon : public Component {
public:
    UI_HelmetIcon(Animator& animator, Image& image) : animator_(animator), image_(image) {}

    void Active();
    void Deactive();

private:
    void Update() override;

    Animator& animator_;
    Image& image_;
};

/// Give both a square.
SpeedDial& BuildSpeedDial(Node& parent, const engine::Place& place);
UI_HelmetIcon& BuildHelmetIcon(Node& parent, const engine::Place& place);

}  // namespace game
