/*
 * Lays out the splash and writes its two-second timeline, which drives `FirstLoading` through two
 * events: one starts the load, the other reports the end of the animation.
 */
#include "foundation/scenes/splash.h"
#include "foundation/text/texts.h"
#include "foundation/ui/cityscape.h"
#include "foundation/ui/theme.h"

namespace game {

FirstLoading& BuildSplash(Node& parent, const std::string& logo) {
    constexpr float kSeconds = 2;
    Node& canvas = AddCanvas(parent, "Splash");
    AddCityscape(canvas, 90);

    Node& title = AddRect(canvas, "Title", At({0, 140}, {680, 340}));
    theme::AddRays(title, At({0, 0}, {900, 900}), engine::kWhite);
    AddPicture(title, "Logo", Fill(), logo);

    Node& footer = AddRect(canvas, "Footer", Inside(anchor::kBottom, {0, 22}, {720, 96}));
    Node& plate = theme::AddPanel(footer, "Plate", Fill());
    theme::AddText(plate, "Slogan", Fill(30, 6, 170, 44), Text("shell.slogan"));
    Slider& bar = theme::AddBar(plate, "Progress", Fill(30, 58, 170, 18), theme::kYellow);
    // Starts empty; `FirstLoading::Update` raises the fill toward twice the load's progress, so
    // its target is full at half the load.
    Image& sabzeh = AddImage(plate, "Sabzeh", Inside(anchor::kBottomRight, {6, 48}, {160, 130}),
                             {.Picture = "shell/sabzeh", .Fill = engine::FillMode::FromBottom, .FillAmount = 0});
    AddPicture(plate, "Dish", Inside(anchor::kBottomRight, {16, 12}, {140, 40}), "shell/sabzeh_dish");

    // Added before the clip, whose events hold a reference to it.
    auto& loading = canvas.Add<FirstLoading>(bar, sabzeh);
    // The title grows from 0.4 to full size by 0.55 s and is opaque by 0.25 s. `CanDelete` comes
    // at 2 s, however far the load is.
    canvas.Add<Animator>().AddState("Play", engine::Clip::Once(kSeconds)
                                                .Scale(title, {{0, 0.4f}, {0.55f, 1, engine::Ease::Overshoot}})
                                                .Fade(title, {{0, 0}, {0.25f, 1}})
                                                .Event(0.15f, [&loading] { loading.GoLoad(); })
                                                .Event(kSeconds, [&loading] { loading.CanDelete(); }));
    return loading;
}

}  // namespace game
