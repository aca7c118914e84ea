/*
 * Provides a test scene with a chequered floor and a camera, and a side panel that is filled from
 * the top down. Each `Add` method of the panel takes its place from `NextRow`, so the order of the
 * calls is the order on screen.
 */
#include "devtools/bench.h"

#include "art/kit/kit.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace game {

Camera& AddBenchFloor(Node& root, Vec3 eye, Vec3 target) {
    Node& floor = root.AddChild("Floor");
    art::AddModel(floor, "bench/floor", [] {
        // The first of 32 by 32 tiles. With centres from -62 to 62 they cover -64 to 64, the same
        // square as the collider.
        art::Shape tile = art::Block({4, 0.001f, 4}).At({-62, 0, -62});
        return tile.Repeated(32, {4, 0, 0})
            .Repeated(32, {0, 0, 4})
            .WithoutWhere([](Vec3, Vec3 normal) { return normal.y < 0.5f; })
            .ColoredBy([](Vec3 centre, Vec3) {
                // The sum can be negative and so can its remainder, -31 % 2 being -1, hence the
                // test against 0 and not 1.
                const bool dark = static_cast<int>(std::floor(centre.x / 4) + std::floor(centre.z / 4)) % 2 != 0;
                return Rgb(dark ? 0x9FA8B3 : 0xB3BBC4);
            });
    });
    // Centred at -1 and 2 high, which puts its top at y = 0.
    floor.Add<Collider>(Vec3(128, 2, 128), Vec3(0, -1, 0)).Solid = true;

    auto& camera = root.AddChild("Camera", eye).Add<Camera>();
    camera.GetNode().LookAt(target);
    camera.FieldOfView = 40;
    camera.Air.HazeStart = 25;
    camera.Air.HazeEnd = 60;
    return camera;
}

BenchPanel::BenchPanel(Node& canvas, Vec2 side, float width)
    : Root(theme::AddPlate(canvas, "Panel", Inside(side, {12, 0}, {width, 696}), 20)) {}

// Hands out the current offset and moves it on by the height and a gap of 6: after a row of 30 the
// next begins 36 lower.
Place BenchPanel::NextRow(float height) { return TopBand(height, std::exchange(used_, used_ + height + 6), 18); }

void BenchPanel::AddNote(std::string text) {
    theme::AddText(Root, "Note", NextRow(30), std::move(text), theme::Left(theme::kCaption)).Style.PersianDigits =
        false;
}

Label& BenchPanel::AddReadout(std::string name, int lines) {
    // Allows 38 units a line, so two lines reserve 76. The text starts empty and is left to the
    // caller.
    Label& label = theme::AddText(Root, std::move(name), NextRow(38.0f * static_cast<float>(lines)), {},
                                  theme::Left(theme::Sized(theme::kBody, 24)));
    label.Style.PersianDigits = false;
    label.Foreign = true;
    return label;
}

void BenchPanel::AddButton(const std::string& text, std::function<void()> onClick) {
    theme::AddButton(Root, text, NextRow(72), text, {}, theme::Role::Second)
        .OnClick.Subscribe(Root, std::move(onClick));
}

}  // namespace game
