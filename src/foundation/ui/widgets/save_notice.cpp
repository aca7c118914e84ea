/*
 * Asks the preferences each frame whether saving fails and passes the answer to the banner's
 * animator, so no other code has to report a failure or its end. The builder puts the banner on a
 * canvas of its own and gives it a sliding entrance.
 */
#include "foundation/ui/widgets/save_notice.h"

#include "engine/io/preferences.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"

namespace game {

void SaveNotice::LateUpdate() { banner_.SetBool("Show", engine::Prefs().IsFailing()); }

SaveNotice& BuildSaveNotice(Node& parent) {
    constexpr float kRadius = 26;
    // In the gap between the coin board on the top left and the ride's distance on the top right, at any width.
    constexpr Vec2 kOffset{-26, 10};
    constexpr Vec2 kSize{600, 104};
    Node& canvas = AddCanvas(parent, "SaveNotice", theme::order::kNotice);
    Node& banner = AddRect(canvas, "Banner", Inside(anchor::kTop, kOffset, kSize));
    theme::AddShadow(banner, kRadius);
    AddImage(banner, "Lip", Fill(0, 7, 0, -7), {.Tint = theme::kRed.Shaded(0.55f), .Radius = kRadius});
    AddImage(
        banner, "Face", Fill(),
        {.Tint = Rgb(0xD84A44), .BottomTint = theme::kRed, .Radius = kRadius, .Edge = 3, .EdgeColor = theme::kCream});

    // The disc takes 18 + 72 = 90 from the right; the texts keep 104 clear, which leaves a gap of
    // 14.
    Node& disc = AddImage(banner, "Disc", Inside(anchor::kRight, {18, 0}, {72, 72}),
                          {.Tint = theme::kRed.Shaded(0.7f), .Radius = 36})
                     .GetNode();
    engine::AddPulse(theme::AddIcon(disc, "Icon", Fill(14), "content-save").GetNode());

    theme::AddText(banner, "Title", Fill(20, 8, 104, 50), Text("shell.unsaved.title"),
                   theme::Right(theme::Sized(theme::kBody, 30)));
    theme::AddText(banner, "Hint", Fill(20, 54, 104, 10), Text("shell.unsaved.hint"),
                   theme::Right(theme::Inked(theme::kCaption, theme::kCream)));

    // The component sits on the canvas, so its update does not hang on the banner being active.
    // The slide of 130 exceeds the banner's 10 + 104 and the lip's 7, so it starts wholly above
    // the edge.
    return canvas.Add<SaveNotice>(engine::AddShowMotion(banner, {.SlideFrom = {0, 130}}));
}

}  // namespace game
