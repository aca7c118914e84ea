/*
 * Builds the fine banner as a paper ticket, with a red stub on the right and two lines of text
 * that stay empty until `MulctManager` fills them for a fine.
 */
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "road/law/mulct_manager.h"

namespace game {

MulctManager& BuildMulctManager(Node& parent) {
    using namespace theme;
    Node& canvas = AddCanvas(parent, "Fines", order::kScene + 5);
    // Over the mirror, where it hides neither the road nor a toast.
    Node& banner = AddRect(canvas, "FineBanner", Inside(anchor::kTop, {0, 4}, {470, 108}));
    Node& ticket = AddPaper(banner, "Ticket", Fill());

    Image& stub = AddImage(ticket, "Stub", Inside(anchor::kRight, {8, 0}, {112, 88}), {.Tint = kRed, .Radius = 14});
    AddIcon(stub.GetNode(), "Icon", Inside(anchor::kTop, {0, 6}, {44, 44}), "alert");
    AddText(stub.GetNode(), "Title", BottomBand(40), Text("street.fine"), Sized(kBody, 24));

    // Two rows of 48 with margins of 6 fill the height of 108. The offset of 136 clears the stub's
    // 8 + 112 and leaves a gap of 16.
    const Vec2 line{320, 48};
    Label& name =
        AddText(ticket, "AbuseName", Inside(anchor::kTopRight, {136, 6}, line), {}, Right(Inked(kBody, kNavy)));
    Label& price = AddText(ticket, "AbusePrice", Inside(anchor::kBottomRight, {136, 6}, line), {},
                           Right(Inked(Sized(kNumber, 32), kRed)));
    return canvas.Add<MulctManager>(engine::AddShowMotion(banner, {.SlideFrom = {0, 60}, .Pops = &ticket}), name,
                                    price);
}

}  // namespace game
