/*
 * Makes the pieces that the store's tabs share: panel, stage, title, arrows and price tag. Panel
 * and stage divide the canvas using the same bar height, panel size and margin, so a change to one
 * of these shifts both. The price tag switches between a plain price, a reduced one and words.
 */
#include "economy/store/furniture.h"

#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

constexpr float kMargin = 14;

}  // namespace

std::string CoinsText(int amount) { return Text("store.coins", MathHelper::GetStringWithComma(amount)); }

Node& AddSidePanel(Node& canvas) {
    Node& panel =
        theme::AddPanel(canvas, "Panel", Inside(anchor::kRight, {kMargin, -kStoreBarHeight / 2}, kSidePanelSize));
    engine::AddEntrance(panel, {.SlideFrom = {90, 0}, .Seconds = 0.2f});
    // 384 - 18 - 18 = 348 wide and 592 - 14 - 18 = 560 high. Layouts in the panel count on these.
    return AddRect(panel, "Body", Fill(18, 14, 18, 18));
}

Node& AddStage(Node& canvas) {
    // The right side gives up 384 + 2 * 14 = 412, the panel with a margin on either side of it.
    return AddRect(canvas, "Stage", Fill(0, kStoreBarHeight, kSidePanelSize.x + 2 * kMargin, 0));
}

Label& AddStageTitle(Node& stage) {
    return theme::AddText(stage, "Name", Inside(anchor::kTop, {0, 6}, {400, 76}), {}, theme::Sized(theme::kShout, 50));
}

Arrows AddArrows(Node& stage) {
    // The side is -1 or 1 and mirrors the button about the stage's middle.
    const auto add = [&stage](const char* name, float side, const char* icon, engine::Key key) -> auto& {
        auto& arrow = theme::AddRoundButton(stage, name, At({side * 378, 20}, theme::kRoundSize), icon);
        arrow.Shortcut = key;
        return arrow;
    };
    return {add("Previous", -1, "chevron-left", engine::Key::Left),
            add("Next", 1, "chevron-right", engine::Key::Right)};
}

// All three displays are built once in the same well, and the Show methods only fill and switch
// them.
PriceTag::PriceTag(Format format) : format_(format) {
    Node& well = theme::AddWell(GetNode(), "Well", Fill());
    price_ = &theme::AddIconText(AddRect(well, "Plain", Fill(10, 0, 10, 0)), "Price", Fill(), {}, theme::kCoinPicture,
                                 theme::Sized(theme::kNumber, 34));
    words_ = &theme::AddText(well, "Words", Fill(10, 0, 10, 0), {}, theme::Inked(theme::kBody, theme::kLime));

    offer_ = &AddRect(well, "Offer");
    newPrice_ = &theme::AddText(*offer_, "NewPrice", Fill(156, 0, 8, 0), {},
                                theme::Inked(theme::Sized(theme::kNumber, 30), theme::kLime));
    oldPrice_ = &theme::AddText(*offer_, "OldPrice", Inside(anchor::kLeft, {8, -9}, {144, 36}), {}, theme::kCaption);
    // A child of the old price, so it comes and goes with it.
    AddImage(oldPrice_->GetNode(), "Stroke", At({0, 0}, {124, 3}), {.Tint = theme::kCoral, .Radius = 2})
        .GetNode()
        .SetLocalEuler({0, 0, 7});
    // Above the old price, which it must not hide, and half over the well's rim.
    reduction_ = &theme::AddBadge(*offer_, "Reduction", At(anchor::kTopLeft, {72, 8}, {140, 32}), {});
    engine::AddPulse(reduction_->GetNode());
    offer_->SetActive(false);
}

void PriceTag::Show(int listPrice, int price) {
    words_->SetText({});
    price_->SetText(format_(listPrice));
    price_->GetNode().SetActive(price == listPrice);
    offer_->SetActive(price != listPrice);
    // Also keeps a free item, 0 and 0, away from the division below.
    if (price == listPrice) return;
    oldPrice_->SetText(format_(listPrice));
    newPrice_->SetText(format_(price));
    // From 2000 down to 1500 gives 25. The 100.0 makes it a floating-point division, so 3000 to
    // 2000 gives 33.3 and is rounded to 33.
    reduction_->SetText(Text("store.reduction", engine::RoundToInt(100.0 * (listPrice - price) / listPrice)));
}

// The words stay until the other Show clears them.
void PriceTag::Show(std::string words) {
    offer_->SetActive(false);
    price_->GetNode().SetActive(false);
    words_->SetText(std::move(words));
}

PriceTag& AddPriceTag(Node& parent, const Place& place, PriceTag::Format format) {
    return AddRect(parent, "PriceTag", place).Add<PriceTag>(format);
}

}  // namespace game
