#include "foundation/data/main_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "menus/online/promote_system.h"
#include "menus/online/quorr_games_product.h"
#include "scenes/builders.h"

namespace game {

void AddPromotion(Node& lasting) {
    PelkoPT::PromoteSystem& promotion = PelkoPT::BuildPromoteSystem(lasting);
    SceneLoader::Instance().OnSceneReady.Subscribe(promotion, &PelkoPT::PromoteSystem::Hide);
    // Here, once for the run, rather than in each menu: so a free banner's coins come once, whichever menu showed it.
    promotion.OnRewardCoin.Subscribe(promotion, [](int coins) { MainManager::Instance().EarnCoin(coins); });

    QuorrGames::BuildQuorrGamesProduct(lasting);
}

}  // namespace game
