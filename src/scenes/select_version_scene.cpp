/*
 * Builds the scene in which a version is chosen, and connects its alternate menu to the phone and
 * the scene itself to the promotion.
 */
#include "menus/versions/select_version_scene.h"

#include "foundation/scenes/scene_loader.h"
#include "menus/online/fetch_gifts.h"
#include "menus/online/promote_system.h"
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

void PlugInPromotion(SelectVersionScene& scene) {
    auto& promotion = PelkoPT::PromoteSystem::Instance();
    scene.OnQuorrAdClick.Subscribe(promotion, &PelkoPT::PromoteSystem::ShowStore);
    // The promotion lasts longer than this scene and may be ready already, so the scene is told at
    // once in that case.
    if (promotion.IsReady()) return scene.Instance_OnReady();
    promotion.OnReady.Subscribe(scene, [&scene, &promotion] {
        // Makes it a single notice: a later OnReady no longer reaches this scene.
        promotion.OnReady.Unsubscribe(scene);
        scene.Instance_OnReady();
    });
}

}  // namespace

void BuildSelectVersionScene(Node& root) {
    SelectVersionScene& scene = BuildSelectVersion(root);
    PlugInPhone(scene.AlternateMenu.FirstPage, root);
    PlugInPromotion(scene);
    root.Add<IAmLoaded>();
}

}  // namespace game
