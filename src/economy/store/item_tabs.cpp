/*
 * Runs the tabs that show one item at a time: riders, horns and music. StoreItemTab does the
 * browsing, buying and selecting, and asks the derived tab for the items, the current choice and
 * the preview. Every change of item goes through MakeNewItem, while a purchase or a selection only
 * redraws the ownership. The sound tabs add a preview that fades out by itself.
 */
#include "economy/store/item_tabs.h"

#include "economy/coins/payment.h"
#include "economy/store/furniture.h"
#include "economy/store/turntable.h"
#include "engine/audio/audio.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/show_things.h"
#include "progression/quests/quest_manager.h"

namespace game {
namespace {

constexpr float kGestureSeconds = 2.4f;
constexpr float kHornPreviewSeconds = 2;
constexpr float kMusicPreviewSeconds = 20;
// The fade takes a share of the volume each frame and only creeps towards 0, so it needs a point
// at which to stop.
constexpr float kInaudible = 0.03f;

}  // namespace

// Shows no item yet. That takes the virtual methods of the derived tab, which is not constructed
// at this point, so it waits for Open.
StoreItemTab::StoreItemTab(StoreTabs type, const Parts& parts) : StoreTab(type), parts_(parts) {
    parts.Left.OnClick.Subscribe(*this, &StoreItemTab::OnLeftArrowClick);
    parts.Right.OnClick.Subscribe(*this, &StoreItemTab::OnRightArrowClick);
    parts.Buy.OnClick.Subscribe(*this, &StoreItemTab::OnPurchasedClick);
    parts.Use.OnClick.Subscribe(*this, &StoreItemTab::OnUseClick);
    parts.Item.SetActive(false);
}

void StoreItemTab::Open() {
    const int requested = RequestedItem();
    // -1 means that no particular item was asked for.
    MakeNewItem(requested == -1 ? OwnChoice() : requested);
    // Needed even after MakeNewItem, which returns early for an id out of range and then leaves
    // the arrows as they were.
    CheckForDeactiveArrows();
}

// Skips items that are not listed: from 3, with 4 unlisted, a step of 1 gives 5. The step must not
// be 0. The -1 at either end is an id that MakeNewItem ignores.
int StoreItemTab::Neighbour(int step) const {
    for (int id = shown_ + step; id >= 0 && id < Count(); id += step) {
        if (IsListed(id)) return id;
    }
    return -1;
}

void StoreItemTab::CheckForDeactiveArrows() {
    parts_.Left.Interactable = Neighbour(-1) >= 0;
    parts_.Right.Interactable = Neighbour(1) >= 0;
}

void StoreItemTab::MakeNewItem(int id) {
    if (id < 0 || id >= Count()) return;
    // Set first, because the ownership, the arrows and the preview below all go by it.
    shown_ = id;
    const StoreItem& item = ItemAt(id);
    parts_.Item.SetActive(true);
    parts_.Avatar.SetPicture(item.DefultSprite);
    parts_.Name.SetText(item.FarsiName);
    parts_.Description.SetText(item.Description);
    // Counts unlisted items too, so the number can jump when the arrows skip one.
    parts_.Counter.SetText(fmt::format("{}/{}", id + 1, Count()));
    // A purchase leaves the lock opened, so it is closed again before it may appear on the next
    // item.
    parts_.Lock.Rewind();
    parts_.Lock.GetNode().SetActive(!IsOwned(id));
    ShowOwnership();
    CheckForDeactiveArrows();
    Preview();
}

void StoreItemTab::ShowOwnership() {
    const bool owned = IsOwned(shown_);
    const int listPrice = ItemAt(shown_).Price;
    if (owned) {
        parts_.Price.Show(Text("store.item.owned"));
    } else {
        // The tag shows a reduction by itself when the two prices differ.
        parts_.Price.Show(listPrice, PriceOf(shown_, listPrice));
    }
    parts_.Buy.GetNode().SetActive(!owned);
    parts_.Use.GetNode().SetActive(owned);

    const bool selected = shown_ == Selected();
    parts_.Use.SetText(Text(selected ? "store.item.selected" : "store.item.select"));
    parts_.Use.SetIcon(selected ? "check" : "");
    parts_.Use.SetRole(selected ? theme::Role::Success : theme::Role::Second);
}

void StoreItemTab::OnPurchasedClick() {
    const StoreItem& item = ItemAt(shown_);
    // Ownership is tested first, so an owned item is never charged. The price is worked out as it
    // was for the tag.
    if (IsOwned(shown_) || !PayForItem(PriceOf(shown_, item.Price))) return;
    item.SetPurchased(true);
    // The lock's node stays active here, which lets the opening be seen. The next MakeNewItem
    // hides it.
    parts_.Lock.SetTrigger("Open");
    engine::PlaySound("effects/unlock");
    // Comes before the redraw, so that a selection changed by this hook already shows on the
    // button.
    Bought();
    ShowOwnership();
    ShowThingsSystem::Instance().Active(item.DefultSprite, item.FarsiName);
    QuestManager::Instance().BoughtSomethingFromStore();
}

void StoreItemTab::OnUseClick() {
    // Otherwise another tap would repeat what Select sets off, such as the rider's cheer.
    if (shown_ == Selected()) return;
    Select(shown_);
    ShowOwnership();
}

// Riders

StoreTabDriver::StoreTabDriver(const Parts& parts, Turntable& table)
    : StoreItemTab(StoreTabs::Driver, parts), table_(table) {}

int StoreTabDriver::Count() const { return static_cast<int>(DataBase::Instance().Drivers.size()); }

const Catalogue::Driver& StoreTabDriver::ItemAt(int id) const { return DataBase::Instance().Drivers.at(id); }

int StoreTabDriver::Selected() const { return DataBase::Instance().CurrentDriverId(); }

void StoreTabDriver::Select(int id) {
    DataBase::Instance().SetCurrentDriverId(id);
    // The match keeps its own copy of the id, which has to follow the stored choice.
    MainManager::Instance().CurrentMacth.RagdollDriver = id;
    Greet("Cheer");
}

// The delayed call keeps only the pointer, so the gesture's name must outlive this call, as a
// string literal does.
void StoreTabDriver::Greet(const char* gesture) {
    Animator& motion = table_.ShowRider(ShownId()).Motion;
    motion.SetBool(gesture, true);
    motion.After(kGestureSeconds, [&motion, gesture] { motion.SetBool(gesture, false); });
    Audio().SetClip(engine::RandomVariant(ItemAt(ShownId()).Clips));
    Audio().Play();
}

// Horns and music

StoreSoundTab::StoreSoundTab(StoreTabs type, const Parts& parts, const std::vector<Catalogue::SoundItem>& items,
                             float timeMuteMusic)
    : StoreItemTab(type, parts), items_(items), timeMuteMusic_(timeMuteMusic) {
    // A clip shorter than the preview repeats until the time is up.
    Audio().Loop = true;
}

void StoreSoundTab::PlayShown() {
    played_ = 0;
    Audio().SetClip(ItemAt(ShownId()).AudioClip);
    // The last preview may have faded the volume almost to nothing.
    Audio().Volume = 1;
    Audio().Play();
}

void StoreSoundTab::Update() {
    if (!Audio().IsPlaying()) return;
    played_ += Time().Delta();
    if (played_ <= timeMuteMusic_) return;
    // At this rate the sound falls from full volume below the limit in about 0.7 seconds.
    Audio().Volume = engine::Lerp(Audio().Volume, 0.0f, 5 * Time().Delta());
    if (Audio().Volume < kInaudible) Audio().Stop();
}

StoreTabHorn::StoreTabHorn(const Parts& parts)
    : StoreSoundTab(StoreTabs::Horns, parts, DataBase::Instance().Horns, kHornPreviewSeconds) {}

int StoreTabHorn::Selected() const { return DataBase::Instance().CurrentHornSelected(); }

void StoreTabHorn::Select(int id) { DataBase::Instance().SetCurrentHornSelected(id); }

// Moving to another horn only silences the last one and does not sound the new one.
void StoreTabHorn::Preview() { Audio().Stop(); }

StoreTabMusics::StoreTabMusics(const Parts& parts, theme::TabBar& modes)
    : StoreSoundTab(StoreTabs::Musics, parts, DataBase::Instance().Musics, kMusicPreviewSeconds) {
    // Selected before subscribing, so that showing the stored mode cannot come back as a change by
    // the player.
    modes.Select(static_cast<int>(MainManager::Instance().CarMusicModes));
    modes.OnSelected.Subscribe(*this, &StoreTabMusics::ChangeToggle);
}

// The tab's position is used as the enum's value, so the tabs must stand in the enum's order.
void StoreTabMusics::ChangeToggle(int mode) { MainManager::Instance().CarMusicModes = static_cast<CarMusicMode>(mode); }

int StoreTabMusics::Selected() const { return DataBase::Instance().CurrentMusicSelected; }

void StoreTabMusics::Select(int id) { DataBase::Instance().CurrentMusicSelected = id; }

}  // namespace game
