/*
 * Lets the player page through the owned bikes and start with one that is usable. Active stores
 * the callback and opens at the last bike, Move steps the index, and Refresh redraws everything
 * from that index. OnSelectClick stores the index before calling back, so the callback can rely on
 * the stored selection.
 */
#include "menus/versions/bike_picker.h"

#include "economy/garage/repair_body_system.h"
#include "foundation/data/player_information.h"
#include "foundation/text/texts.h"
#include "menus/menu_parts.h"

namespace game {

void Menu_SelectPage::Active(std::function<void()> onSelect) {
    onSelect_ = std::move(onSelect);
    current_ = PlayerInformation::Instance().LastCarSelected();
    GetNode().SetActive(true);
    Refresh();
}

void Menu_SelectPage::Move(int step) {
    // With three bikes the index runs from 0 to 2, so a step right from 2 does nothing. The check
    // stands even though Refresh also disables the arrows at both ends.
    if (current_ + step < 0 || current_ + step >= std::ssize(PlayerInformation::Instance().PlayerCar())) return;
    current_ += step;
    parts_.AvatarAnimator.SetTrigger("Change");
    Refresh();
}

void Menu_SelectPage::Refresh() {
    // Both checks come before the list is read, so the bike's state shown below is the one they
    // leave behind.
    PlayerInformation::Instance().CheckForSabteNamCars();
    RepairBodySystem::Instance().Check();

    const std::vector<CarItem>& owned = PlayerInformation::Instance().PlayerCar();
    // `at` throws for an index outside the list, so the player must own a bike and the stored
    // index must fit the list.
    const CarItem& bike = owned.at(current_);
    const bool usable = bike.CurrentAvailblity() == CarAvailblity::Usable;
    parts_.Avatar.SetPicture(bike.DefultSprite);
    parts_.Name.SetText(bike.FarsiName);
    // With three bikes, right works at 0 and 1, left at 1 and 2. With a single bike both are off.
    parts_.RightButton.Interactable = current_ < std::ssize(owned) - 1;
    parts_.LeftButton.Interactable = current_ > 0;
    // A bike that is not usable can still be looked at; the note appears and the play button is
    // disabled.
    parts_.SelectButton.Interactable = usable;
    parts_.NotUsableNote.SetActive(!usable);
}

void Menu_SelectPage::OnSelectClick() {
    PlayerInformation::Instance().SetLastCarSelected(current_);
    onSelect_();
}

Menu_SelectPage& BuildBikePicker(Node& parent) {
    using engine::Clip;
    const theme::Page page = AddPopUp(parent, "BikePicker", Text("menu.garage.title"),
                                      {.Size = {760, 496}, .Icon = "motorbike", .CloseName = "ClosePicker"});
    Node& well = theme::AddWell(page.Body, "Well", TopBand(300, 0, 100));
    theme::AddRays(well, At({0, 0}, {300, 300}), theme::kTeal);
    Image& avatar = AddImage(well, "Bike", Fill(), {});
    auto& pop = avatar.GetNode().Add<Animator>();
    // The picture grows from 0.6 to full size in 0.3 s. State and trigger share the name "Change",
    // which Move has to use as well.
    pop.AddState("Change", Clip::Once(0.3f).Scale(avatar.GetNode(), {{0, 0.6f}, {0.3f, 1, engine::Ease::Overshoot}}));
    pop.AddTransition(Animator::kAnyState, "Change").OnTrigger("Change");

    const auto arrow = [&page](std::string name, Vec2 side, const char* icon) -> Button& {
        return theme::AddRoundButton(page.Body, std::move(name), Inside(side, {0, 54}, theme::kRoundSize), icon);
    };
    // The names must follow the order of their declaration in Parts. The struct holds references,
    // so the picker's own copy still reaches the same widgets after this local one is gone.
    const Menu_SelectPage::Parts parts{
        .Avatar = avatar,
        .Name = theme::AddText(page.Body, "Name", Inside(anchor::kBottomRight, {20, 14}, {320, 70}), {},
                               theme::Right(theme::kTitle)),
        .AvatarAnimator = pop,
        .RightButton = arrow("NextBike", anchor::kRight, "arrow-right-bold"),
        .LeftButton = arrow("PreviousBike", anchor::kLeft, "arrow-left-bold"),
        .SelectButton = theme::AddButton(page.Body, "Play", Inside(anchor::kBottomLeft, {20, 2}, {310, 90}),
                                         Text("menu.garage.play"), "motorbike"),
        .NotUsableNote =
            theme::AddBadge(well, "NotUsable", At({0, 0}, {320, 52}), Text("menu.hangout.not_usable")).GetNode()};
    auto& picker = page.Root.Add<Menu_SelectPage>(parts);
    // Connected after the picker is added, since it is the subscriber. The right arrow steps by 1
    // and the left by -1, both through Move.
    parts.RightButton.OnClick.Subscribe(picker, &Menu_SelectPage::OnRightClick);
    parts.LeftButton.OnClick.Subscribe(picker, &Menu_SelectPage::OnLeftClick);
    parts.SelectButton.OnClick.Subscribe(picker, &Menu_SelectPage::OnSelectClick);
    return picker;
}

}  // namespace game
