/*
 * Lays out the information card: picture on the right, text on the left, and at the bottom an
 * hourglass that gives way to the OK button. Heading, picture and description stay empty here,
 * since `Active` fills them for each thing shown.
 */
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "match/pages/show_information_things.h"

namespace game {

ShowInformationThings& BuildInformationCard(Node& parent) {
    // The blank title makes the heading that each card fills.
    const theme::Page page =
        theme::AddPage(parent, "InformationCard", " ", {.Size = {900, 480}, .Icon = "alert", .ShowsItself = true});

    Node& frame = AddImage(page.Body, "Frame", Inside(anchor::kTopRight, {0, 8}, {360, 270}),
                           {.Tint = Rgb(0x8FCBEA), .BottomTint = theme::kCream, .Radius = 24})
                      .GetNode();
    Image& picture = AddImage(frame, "Picture", Fill(6), {});
    Label& description =
        theme::AddText(page.Body, "Description", Fill(0, 8, 388, 114), {}, theme::Right(theme::kParagraph));
    // The button covers it when it comes.
    Node& hourglass =
        theme::AddIcon(page.Body, "Wait", Inside(anchor::kBottom, {0, 24}, {48, 48}), "timer-sand", theme::kMist)
            .GetNode();
    // The card stops game time while it is open, so the hourglass must turn on unscaled time or it
    // would stand still.
    engine::AddSpin(hourglass, engine::kForward, 3).Unscaled = true;
    theme::PushButton& ok = theme::AddButton(page.Body, "CardOk", Inside(anchor::kBottom, {0, 4}, theme::kButtonSize),
                                             Text("hud.card.ok"), "check")
                                .WithKey(engine::Key::Enter);
    engine::AddEntrance(ok.GetNode(), {.Pops = &ok.GetNode()});

    // The component sits on the page's root, so showing or hiding its own node shows or hides the
    // whole card.
    auto& card = page.Root.Add<ShowInformationThings>(picture, *page.Title, description, ok.GetNode());
    ok.OnClick.Subscribe(card, &ShowInformationThings::OnOkClick);
    page.Root.SetActive(false);
    return card;
}

}  // namespace game
