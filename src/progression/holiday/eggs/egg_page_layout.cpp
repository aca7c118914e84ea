/*
 * Builds the egg page on its own canvas and passes its nodes to `EasterEggRewardUIBase`. The veil
 * and the gift are children of the node that will hold the eggs, so that `ShowEgg` can reorder
 * them together. The picture and texts left empty here are filled in once an egg is tapped.
 */
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/celebration.h"
#include "progression/holiday/eggs/egg_page.h"
#include "progression/holiday/ornaments.h"

namespace game {

EasterEggRewardUIBase& BuildEggPage(Node& parent) {
    Node& canvas = AddCanvas(parent, "EggPage", theme::order::kScenePage + 1);
    const theme::Page page = theme::AddPage(canvas, "Page", Text("holiday.eggs.title"),
                                            {.Size = {1140, 570}, .Icon = "flower", .ShowsItself = true});
    AddHaftSin(page.Panel, {0, 8});
    theme::AddText(page.Panel, "Hint", BottomBand(52, 14, 32), Text("holiday.eggs.hint"));

    // As large as the screen and beside the panel, so that an open egg can dim all of it.
    Node& eggs = AddRect(page.Root, "Eggs");
    engine::AddEntrance(eggs, {.Pops = &eggs});
    Node& veil = theme::AddBackdrop(eggs, 0.95f);
    engine::AddEntrance(veil, {.Seconds = 0.5f});

    Node& item = AddRect(eggs, "Item", At({0, 0}, {760, 520}));
    engine::AddEntrance(item, {.Pops = &item, .Seconds = 0.35f});
    Node& rays = theme::AddRays(item, At({0, 50}, {600, 600}));
    Image& picture = AddImage(item, "Picture", At({0, 60}, {300, 300}), {});
    engine::AddBob(picture.GetNode(), {0, 10, 0}, 1.8f);
    Label& title = theme::AddText(item, "Title", At({0, -156}, {760, 84}), {}, theme::Sized(theme::kShout, 52));

    // The confetti and the button join the page after `eggs`, so bringing the veil forward inside
    // `eggs` does not put it over them.
    Confetti& confetti = AddConfetti(page.Root, {0, 50});
    auto& take = theme::AddButton(page.Root, "TakeEggGift", At({0, -262}, {320, 88}), {}, "check");
    // The component sits on the canvas, so hiding the page does not switch its node off.
    return canvas.Add<EasterEggRewardUIBase>(
        EasterEggRewardUIBase::Parts{page.Root, eggs, veil, item, rays, picture, title, confetti, take});
}

}  // namespace game
