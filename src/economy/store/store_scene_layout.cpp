/*
 * Builds the store's screen as a tree of nodes: the showroom whose camera takes input, then a bar
 * across the top with one button for each entry of the tab table and a close button. The
 * StoreScene component comes last, because it is given the finished buttons and the click handlers
 * need it to exist. A click reaches it as an index into the tab list.
 */
#include "art/showroom/showroom.h"
#include "economy/store/furniture.h"
#include "economy/store/store_scene.h"
#include "engine/render/camera.h"
#include "foundation/data/enum_names.h"
#include "foundation/text/texts.h"
#include "foundation/ui/touch/input_manager.h"

namespace game {
namespace {

using engine::Clip;

struct TabLook {
    StoreTabs Type;
    const char* Icon;
};

/// From the right.
constexpr TabLook kTabs[] = {
    {StoreTabs::MyCars, "motorbike"},    {StoreTabs::ShopCar, "cart"},   {StoreTabs::Driver, "account"},
    {StoreTabs::Decorations, "diamond"}, {StoreTabs::Horns, "bullhorn"}, {StoreTabs::Musics, "music-note"},
};

// Lets the icon swing and swell once for each trigger. The first state has no tracks, so it leaves
// the pose alone, and the clip ends at angle 0 and scale 1, as it began; that is why the way back
// needs no blend.
Animator& AddWiggle(Node& node) {
    const auto tilt = [](float degrees) { return Vec3(0, 0, degrees); };
    auto& animator = node.Add<Animator>();
    animator.AddState("Rest");
    animator.AddState(
        "SwitchMove",
        Clip::Once(0.6f)
            .Turn(node, {{0, tilt(0)}, {0.12f, tilt(18)}, {0.28f, tilt(-16)}, {0.44f, tilt(9)}, {0.6f, tilt(0)}})
            .Scale(node, {{0, 1}, {0.2f, 1.3f}, {0.6f, 1}}));
    // A trigger set while the wiggle runs stays set, so one more wiggle follows after the return
    // to rest. Several set in that time still give only one.
    animator.AddTransition("Rest", "SwitchMove").OnTrigger("Narm");
    animator.AddTransition("SwitchMove", "Rest").AtEnd();
    return animator;
}

// The enum's name makes both the node's name and the key of the caption's text, so renaming a tab
// type also changes the text that is looked up.
StoreTab_Button& AddTabButton(Node& row, const Place& place, const TabLook& look) {
    auto& button = theme::AddButton(row, "Tab" + NameOf(look.Type), place, {}, {}, theme::Role::Quiet);
    button.Sound.clear();
    Image& icon = theme::AddIcon(button.Face(), "Picture", Inside(anchor::kTop, {0, 5}, {40, 40}), look.Icon);
    Label& caption = theme::AddText(button.Face(), "Caption", BottomBand(32, 3, 4),
                                    Text("store.tabs." + NameOf(look.Type)), theme::Sized(theme::kBody, 21));
    // The tab component joins the Button on the same node, which lets BuildStore fetch the Button
    // again from there. The wiggle moves the icon alone, not the caption.
    return button.GetNode().Add<StoreTab_Button>(button, icon, caption, AddWiggle(icon.GetNode()));
}

}  // namespace

StoreScene& BuildStore(Node& root) {
    // The camera list and the active group are set before the component is added, so they are
    // already in place when it starts.
    InputManager::InputCamerasArr() = {art::BuildShowroom(root.AddChild("Showroom"))};
    InputManager::SetActiveUIGroups({UiGroups::General});
    root.Add<InputManager>();

    Node& canvas = AddCanvas(root, "Shell", theme::order::kScene + 1);
    Node& bar =
        AddImage(canvas, "Bar", TopBand(kStoreBarHeight), {.Tint = theme::kDeep, .BottomTint = theme::kNavy}).GetNode();
    AddImage(bar, "Rim", BottomBand(3, -1), {.Tint = theme::kYellow});

    Node& row = AddRect(bar, "Tabs", Fill(316, 8, 112, 10));
    std::vector<StoreScene::StoreTabClass> tabs;
    for (const TabLook& look : kTabs) {
        // The list's size before the push is the index of the tab being made: 0 for the first and
        // 5 for the last of the six.
        const Place place = theme::Share(static_cast<int>(tabs.size()), std::ssize(kTabs), 8);
        tabs.push_back({look.Type, &AddTabButton(row, place, look)});
    }
    auto& close = theme::AddRoundButton(bar, "CloseStore", Inside(anchor::kRight, {16, 0}, {80, 80}), "close",
                                        theme::Role::Danger);
    close.Sound.clear();

    // The list is passed without a move because the loop below still reads it.
    auto& store = root.Add<StoreScene>(canvas, tabs);
    close.OnClick.Subscribe(store, &StoreScene::OnCloseClick);
    // The index is captured by value, since the loop variable is gone by the time of a click. It
    // follows the order of the table, so 0 is MyCars and 5 is Musics.
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i].Button->GetNode().Get<Button>().OnClick.Subscribe(store, [&store, i] { store.OnTabsClick(i); });
    }
    return store;
}

}  // namespace game
