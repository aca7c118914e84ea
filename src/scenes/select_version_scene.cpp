#include "menus/versions/select_version_scene.h"

#include "foundation/scenes/scene_loader.h"
#include "menus/online/fetch_gifts.h"
#include "menus/versions/alternate_menu.h"
#include "scenes/builders.h"

namespace game {
namespace {

void PlugInPhone(Menu_FirstPage& menu, Node& root) {
    using QuorrGames::FetchGifts;
    FetchGifts& gifts = QuorrGames::BuildPhone(root);
    menu.OnMobileClick.Subscribe(gifts, &FetchGifts::Activate);
    FetchGifts::OnCollected().Subscribe(menu, &Menu_FirstPage::FetchGifts_OnCollected);
}

}  // namespace

void BuildSelectVersionScene(Node& root) {
    SelectVersionScene& scene = BuildSelectVersion(root);
    PlugInPhone(scene.AlternateMenu.FirstPage, root);
    root.Add<IAmLoaded>();
}

}  // namespace game
