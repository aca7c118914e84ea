/*
 * Lays out two instruments and hands their moving parts to the components that drive them. The
 * dial's figures and the needle's starting angle both come from SpeedDial::AngleOf, so the scale
 * and the needle agree whatever its range and sweep.
 */
#include "foundation/ui/theme.h"
#include "match/hud/gauges.h"

namespace game {

SpeedDial& BuildSpeedDial(Node& parent, const Place& place) {
    constexpr int kFigureStep = 40;
    Node& dial = AddPicture(parent, "SpeedDial", place, "hud/dial").GetNode();
    const float radius = place.Size.x / 2;

    for (int speed = 0; speed <= SpeedDial::kTopSpeed; speed += kFigureStep) {
        const float angle = glm::radians(SpeedDial::AngleOf(static_cast<float>(speed)));
        // The angle runs anticlockwise from straight up, so the direction is (-sin, cos): 0
        // degrees gives (0, 1), the top, and 90 degrees gives (-1, 0), the left.
        const Vec2 at = Vec2(-std::sin(angle), std::cos(angle)) * radius * 0.56f;
        theme::AddText(dial, "Figure", At(at, {44, 30}), std::to_string(speed), theme::Sized(theme::kCaption, 20));
    }
    Label& readOut =
        theme::AddText(dial, "Speed", At({0, radius * -0.62f}, {84, 40}), "0.0", theme::Sized(theme::kNumber, 28));
    Node& needle = AddPicture(dial, "Needle", At({0, 0}, {radius / 3, radius * 2}), "hud/needle").GetNode();
    needle.SetLocalEuler({0, 0, SpeedDial::AngleOf(0)});
    return dial.Add<SpeedDial>(needle, readOut);
}

UI_HelmetIcon& BuildHelmetIcon(Node& parent, const Place& place) {
    Node& plate = theme::AddPlate(parent, "HelmetIcon", place);
    Image& ring = theme::AddRing(plate, "Time", Fill(), theme::kLime, 7);
    AddPicture(plate, "Helmet", Fill(17), "hud/helmet");
    return plate.Add<UI_HelmetIcon>(engine::AddShowMotion(plate, {.Pops = &plate}), ring);
}

}  // namespace game
