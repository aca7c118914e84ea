/*
 * Builds the nodes of the present page and hands the ones that change to the EidyOfferPage that
 * runs them. The number of coins is read from the settings once and used both for the price tag
 * and for the payment, so the two agree.
 */
#include "economy/coins/coin_settings.h"
#include "economy/coins/eidy_offer_page.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

/// Returns the mark of a present that was taken.
Node& AddPresent(Node& body) {
    Node& stage = theme::AddWell(body, "Stage", Inside(anchor::kRight, {0, 0}, {400, 392}));
    theme::AddRays(stage, At({0, 0}, {392, 392}));
    engine::AddBob(AddPicture(stage, "Present", At({0, 0}, {370, 340}), "coins/eidy").GetNode(), {0, 8, 0}, 2.2f);

    Node& mark = AddRect(stage, "Taken", At({0, -20}, {250, 76}));
    theme::AddHeading(mark, Fill(), Text("coins.taken"), "check", theme::Role::Success);
    mark.SetLocalEuler({0, 0, 9});
    engine::AddEntrance(mark, {.Pops = &mark});
    return mark;
}

}  // namespace

EidyOfferPage& BuildEidyOfferPage(Node& parent) {
    const int coins = CoinSettings::Shipped().FreeCoinValue;
    Node& canvas = AddCanvas(parent, "EidyOffer", theme::order::kCoinBoard - 2);
    const theme::Page page =
        theme::AddPage(canvas, "Page", Text("coins.eidy.title"),
                       {.Size = {860, 480}, .Icon = "gift", .CloseName = "CloseEidy", .ShowsItself = true});
    Node& mark = AddPresent(page.Body);

    // The 424 kept free on the right holds the stage, which is 400 wide and stands at the right of
    // the same body, with 24 left between them.
    Node& words = AddRect(page.Body, "Words", Fill(0, 0, 424, 0));
    theme::AddText(words, "Greeting", TopBand(76, 10), Text("coins.eidy.greeting"), theme::Sized(theme::kShout, 46));
    theme::AddText(words, "Wish", TopBand(120, 88), Text("coins.eidy.wish"), theme::Sized(theme::kParagraph, 26));
    theme::AddPrice(words, "Amount", Inside(anchor::kBottom, {0, 108}, {260, 62}),
                    Text("coins.amount", MathHelper::GetStringWithComma(coins)));
    auto& take = theme::AddButton(words, "TakeEidy", BottomBand(84, 4, 24), Text("coins.eidy.take"), "gift");

    // The component is added to the canvas and not to the page's root, which is the node that it
    // switches on and off. Its constructor ends with Deactive, so the page comes back closed.
    auto& offer = canvas.Add<EidyOfferPage>(page.Root, take, mark, coins);
    page.Close->OnClick.Subscribe(offer, &EidyOfferPage::Deactive);
    return offer;
}

}  // namespace game
