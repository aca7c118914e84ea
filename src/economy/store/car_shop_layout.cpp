/*
 * Builds the node tree of the bike shop and wires its controls to StoreCarShop. The bike list is
 * read once and serves both the strip and the shop, so a number chosen on the strip means the same
 * bike in both. The nodes come first, because the shop's Parts hold references to them. The clicks
 * are subscribed last, when there is a shop to receive them.
 */
#include "economy/store/bike_strip.h"
#include "economy/store/car_shop.h"
#include "economy/store/furniture.h"
#include "economy/store/turntable.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

// Rows are 40 high and 43 apart, so from 140 the last one starts at 269 and ends at 309. That
// leaves it clear of the price tag, whose top is at 560 - 170 - 62 = 328 in the side panel.
std::array<Slider*, 4> AddRatings(Node& parent, float fromTop) {
    constexpr struct {
        const char* Name;
        const char* Icon;
        Color Tint;
    } kRows[] = {{"speed", "speedometer", theme::kYellow},
                 {"acceleration", "flash", theme::kCoral},
                 {"brakes", "alert-octagon", theme::kTeal},
                 {"body", "shield", theme::kLime}};

    // Filled in the order of kRows, which must stay the order that Parts::Ratings documents.
    std::array<Slider*, 4> bars{};
    for (int i = 0; const auto& [name, icon, tint] : kRows) {
        Node& row = AddRect(parent, name, TopBand(40, fromTop + 43.0f * static_cast<float>(i)));
        theme::AddIcon(row, "Icon", Inside(anchor::kRight, {0, 0}, {32, 32}), icon, tint);
        theme::AddText(row, "Caption", Inside(anchor::kRight, {40, 0}, {86, 40}),
                       Text(std::string("store.shop.") + name), theme::Right(theme::Sized(theme::kBody, 23)));
        // The index moves on only here, after the row's place has been worked out from it.
        bars[i++] = &theme::AddBar(row, "Bar", Inside(anchor::kLeft, {0, 0}, {216, 22}), tint);
    }
    return bars;
}

// Each tag gets the same place on the stage, so two that were active together would cover each
// other.
Button& AddTag(Node& stage, const char* name, const char* text, const char* icon, theme::Role role) {
    auto& tag = theme::AddButton(stage, name, Inside(anchor::kTopRight, {14, 16}, {212, 72}), Text(text), icon, role);
    engine::AddPulse(tag.GetNode(), 1.05f);
    return tag;
}

Button& AddNewspaperButton(Node& stage) {
    Node& paper = AddRect(stage, "Newspaper", Inside(anchor::kTopLeft, {16, 12}, {150, 138}));
    // Only the picture bobs. The caption hangs on the paper itself and stays still.
    engine::AddBob(AddPicture(paper, "Picture", TopBand(116), "store/newspaper").GetNode(), {0, 4, 0}, 1.6f);
    theme::AddBadge(paper, "Caption", BottomBand(36, 0, 8), Text("store.shop.newspaper"), theme::Role::Second);
    return theme::MakeTappable(paper);
}

}  // namespace

StoreCarShop& BuildCarShop(Node& root) {
    std::vector<CarItem> bikes = ShopList();
    Node& canvas = AddCanvas(root, "Shop");
    Node& stage = AddStage(canvas);
    const Arrows arrows = AddArrows(stage);
    BikeStrip& strip = AddBikeStrip(stage, bikes);
    Button& newspaper = AddNewspaperButton(stage);
    auto& tags = stage.Add<CarShop_Tags>(AddTag(stage, "Fastest", "store.shop.fastest", "rocket", theme::Role::Danger),
                                         AddTag(stage, "Worker", "store.shop.worker", "sleep", theme::Role::Success));

    Node& panel = AddSidePanel(canvas);
    // The pre-order button takes the lowest 72, so this one, starting at 80, leaves a gap of 8. It
    // ends at 160, 10 below the price tag.
    auto& buy = theme::AddButton(panel, "Buy", BottomBand(80, 80), Text("store.buy"), "cart");
    auto& preOrder = theme::AddButton(panel, "PreOrder", BottomBand(72), Text("store.shop.preOrder"), "calendar-clock",
                                      theme::Role::Second);
    preOrder.Caption().Style.Size = 25;
    Label& reduction = theme::AddBadge(preOrder.Face(), "Reduction", At(anchor::kTopLeft, {26, -8}, {68, 34}), {});
    Node& countdown = theme::AddPlate(stage, "Countdown", Inside(anchor::kBottom, {0, 122}, {330, 60}));
    // The left 140 stay free for the remaining time, which is added there below.
    theme::AddText(countdown, "Caption", Fill(140, 0, 24, 0), Text("store.shop.delivery"),
                   theme::Right(theme::Sized(theme::kBody, 24)));

    auto& shop = root.Add<StoreCarShop>(
        StoreCarShop::Parts{
            .Canvas = canvas,
            .Table = AddTurntable(root),
            .Strip = strip,
            .Tags = tags,
            .Name = AddStageTitle(stage),
            .Class = theme::AddBadge(panel, "Class", Inside(anchor::kTop, {0, 2}, {130, 38}), {}, theme::Role::Second),
            .Description =
                theme::AddText(panel, "Description", TopBand(96, 44), {}, theme::Sized(theme::kParagraph, 22)),
            .Ratings = AddRatings(panel, 140),
            .Price = AddPriceTag(panel, BottomBand(62, 170)),
            .BuyButton = buy.GetNode(),
            .PreOrderButton = preOrder,
            .PreOrderReduction = reduction,
            .Countdown = countdown,
            .CountdownText =
                theme::AddText(countdown, "Time", Inside(anchor::kLeft, {14, 0}, {130, 60}), {}, theme::kNumber),
        },
        std::move(bikes));

    // The arrows need no check at the ends of the list, since MakeNewCar ignores a number outside
    // it.
    arrows.Left.OnClick.Subscribe(shop, &StoreCarShop::OnLeftArrowClick);
    arrows.Right.OnClick.Subscribe(shop, &StoreCarShop::OnRightArrowClick);
    strip.OnChosen.Subscribe(shop, &StoreCarShop::OnClickCarsButton);
    buy.OnClick.Subscribe(shop, &StoreCarShop::OnPurchaseClick);
    preOrder.OnClick.Subscribe(shop, &StoreCarShop::OnSabteNamBaTakhirClick);
    newspaper.OnClick.Subscribe(shop, &StoreCarShop::OnRoznameClick);
    return shop;
}

}  // namespace game
