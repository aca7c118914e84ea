/*
 * Builds one repairman's offer and keeps its mark and button up to date. Name, motto, skill and
 * price are fixed when the card is made, so another part needs new cards. A click goes from the
 * button through `OnBuyClick` to `OnClickBuy` with the card's id, and the sale itself is left to
 * the listener.
 */
#include "economy/garage/repairman_card.h"

#include "economy/garage/repair_page.h"
#include "foundation/data/data_base.h"
#include "foundation/text/texts.h"

namespace game {

float RepairmanSkill(int repairman) {
    const auto& all = DataBase::Instance().MyRepairMans;
    // A lower `Ratio` is better. The list must not be empty, since both ends are dereferenced.
    const auto [best, worst] = std::ranges::minmax_element(all, {}, &DataBase::Repairman::Ratio);
    const float range = worst->Ratio - best->Ratio;
    // Ratios of 1, 2 and 3 give 1.2, 0.7 and 0.2. When all are equal the range is 0, and the test
    // avoids dividing by it.
    return 1.2f - (range > 0 ? (all.at(repairman).Ratio - best->Ratio) / range : 0);
}

RapirmanKadr::RapirmanKadr(Consumables part, int id) : Id(id) {
    const DataBase::Repairman& man = DataBase::Instance().MyRepairMans.at(id);
    card_ = &theme::AddCard(GetNode(), "Card", Fill(0, 2, 0, 6));
    Node& card = card_->GetNode();
    theme::AddPortrait(card, "Avatar", Inside(anchor::kRight, {12, 0}, {124, 124}), man.Avatar);

    Node& middle = AddRect(card, "Middle", Fill(232, 8, 150, 8));
    theme::AddText(middle, "Name", TopBand(48), man.Name, theme::Right(theme::Sized(theme::kBody, 30)));
    // There may be fewer mottos than repairmen; the cards beyond the last motto go without.
    if (const std::vector<std::string> mottos = TextList("repair.mottos"); id < std::ssize(mottos)) {
        theme::AddText(middle, "Motto", TopBand(34, 46), mottos[id], theme::Right(theme::kCaption));
    }
    theme::AddText(middle, "SkillWord", Inside(anchor::kBottomRight, {0, 6}, {76, 34}), Text("repair.skill"),
                   theme::Right(theme::Sized(theme::kBody, 21)));
    theme::AddBar(middle, "Skill", Fill(0, 92, 78, 12), theme::kTeal).SetValue(RepairmanSkill(id));

    // Only the label is rounded. The page computes the charge anew with the same function and
    // passes it on unrounded.
    const std::string price = Text("repair.price", engine::RoundToInt(PartRepairPrice(part, id)));
    buy_ = &theme::AddButton(card, fmt::format("Repairman{}", id), Inside(anchor::kLeft, {16, 0}, {200, 76}), price,
                             theme::kCoinPicture, theme::Role::Second);
    buy_->OnClick.Subscribe(*this, &RapirmanKadr::OnBuyClick);

    // `Refresh` decides whether the mark shows, so it has to be called once after the card is
    // made.
    currentMark_ = &theme::AddBadge(card, "Current", Inside(anchor::kBottomRight, {8, 3}, {132, 32}),
                                    Text("repair.current"), theme::Role::Success)
                        .GetNode();
}

void RapirmanKadr::Refresh(bool sold) {
    const bool current = DataBase::Instance().CurrentRepairMan() == Id;
    card_->SetSelected(current);
    currentMark_->SetActive(current);
    buy_->Interactable = !sold;
}

}  // namespace game
