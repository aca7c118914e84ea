/*
 * Runs the page where a version is chosen, and the switch to the alternate menu that shares its
 * scene. Three of the choices load another scene; the fourth only hides the page and wakes the
 * hosted menu, whose OnLeft brings the page and its camera state back. The animator's "Show" bool
 * is the only record here of whether the page is up.
 */
#include "menus/versions/select_version_scene.h"

#include "economy/coins/coin_system.h"
#include "foundation/scenes/menu_music.h"
#include "foundation/scenes/scene_loader.h"
#include "menus/menu_parts.h"
#include "menus/versions/alternate_menu.h"

namespace game {
namespace {

/// The loader gives this scene neither coin board nor music, but the menu that it hosts has both.
void DressAsMenu(bool menu) {
    CoinSystem::Instance().SetStateCoinBoard(menu);
    MenuMusic::Instance().SetCurrentState(menu ? MenuMusic::State::Playing : MenuMusic::State::Stop);
}

}  // namespace

SelectVersionScene::SelectVersionScene(Animator& page, Animator& camera, Node& quorrAdButtonObj,
                                       Brenzo_Menu& alternateMenu)
    : AlternateMenu(alternateMenu), page_(page), camera_(camera), quorrAdButtonObj_(quorrAdButtonObj) {
    quorrAdButtonObj_.SetActive(false);
    Show();
    AlternateMenu.OnLeft.Subscribe(*this, [this] {
        DressAsMenu(false);
        Show();
    });
}

void SelectVersionScene::Show() {
    page_.SetBool("Show", true);
    camera_.SetInteger("State", kCameraState);
}

void SelectVersionScene::OnClickNormalVersion() { SceneLoader::Instance().Load(Scenes::Menu); }

void SelectVersionScene::OnClickPoliceVersion() { SceneLoader::Instance().Load(Scenes::Menu_PoliceVersion); }

void SelectVersionScene::OnClickNissanVersion() { SceneLoader::Instance().Load(Scenes::Menu_NissanVersion); }

void SelectVersionScene::OnClickAlternateMenu() {
    page_.SetBool("Show", false);
    DressAsMenu(true);
    AlternateMenu.GetNode().SetActive(true);
}

// "Show" is tested first, so this page does not take the back key while it is hidden behind the
// alternate menu.
void SelectVersionScene::LateUpdate() {
    if (page_.GetBool("Show") && TakeBackForMenu()) OnClickNormalVersion();
}

}  // namespace game
