/*
 * Builds the pause button, the pause page and the pages that end a match, then joins them in one
 * `SystemHUD` and subscribes its methods to the buttons. The results page gets functions instead
 * of values, so it can ask for the ride's figures and for the free coin when it needs them.
 * `CoreManager` must exist by the time the figures are asked for.
 */
#include "economy/coins/coin_system.h"
#include "foundation/text/texts.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "match/hud/spots.h"
#include "match/pages/repechage.h"
#include "match/pages/system_hud.h"
#include "progression/quests/views/quests_done_panel.h"
#include "progression/results/game_over.h"

namespace game {
namespace {

using theme::PushButton;
using theme::Role;

// Reads the live state on each call. Without a patrol record the score and the coins for each car
// are 0.
RideFigures FiguresOfRide() {
    const CoreManager& core = CoreManager::Instance();
    const PatrolRecord* patrol = core.PoliceSystemClass.Get();
    return {.IsOver = core.CurrentGameState() == GameState::GameOver,
            .MatchCoin = core.MatchCoin,
            .TotalDistance = core.MyCarController.TotalDistance(),
            .StartGameTime = core.MyCarController.StartGameTime,
            .CurrentScore = patrol ? patrol->CurrentScore() : 0,
            .EachCarCoin = patrol ? patrol->EachCarCoin() : 0};
}

GameOver& AddResults(Node& canvas) {
    // The function itself is passed, not its result, as the ride has no final figures when the
    // page is built.
    GameOver& results = BuildGameOver(canvas, FiguresOfRide);
    results.IsAvailbleFreeCoin = [] { return CoinSystem::Instance().MyCoinStore.IsAvailbleFreeCoin(); };
    results.OnFreeCoin.Subscribe(CoinSystem::Instance(), &CoinSystem::ShowStoreCoin);
    return results;
}

}  // namespace

SystemHUD& BuildSystemHUD(Node& canvas, Node& pauseButtonParent) {
    // Lies outside the pause page, so it can show while that page is hidden.
    PushButton& pause = theme::AddRoundButton(pauseButtonParent, "Pause", spot::kPause, "pause", Role::Quiet);
    pause.Shortcut = engine::Key::P;

    // The panel stands aside, so that a change of camera can be seen.
    const theme::Page page = theme::AddPage(canvas, "PausePage", Text("hud.pause.title"),
                                            {.Size = {460, 610}, .Icon = "pause", .ShowsItself = true});
    page.Panel.Get<Rect>().SetPlace(At(anchor::kRight, {-270, -16}, {460, 610}));
    // A light tint keeps the ride visible behind the panel. The page must have a child named
    // "Backdrop", as the result of the search is used unchecked.
    page.Root.FindChild("Backdrop")->Get<Image>().Style.Tint = Rgb(0x050E1A, 0.35f);

    const auto row = [&page](int index, std::string name, std::string_view key, const char* icon,
                             Role role) -> PushButton& {
        // Rows 80 high start every 94 units, at 4, 98, 192 and 286, which leaves gaps of 14.
        return theme::AddButton(page.Body, std::move(name), TopBand(80, 4 + 94.0f * index, 8), Text(key), icon, role);
    };
    // Shares the P key with the pause button. Only one of the two is shown at a time, so the key
    // switches between pause and play.
    PushButton& resume = row(0, "Resume", "hud.pause.resume", "play", Role::Main).WithKey(engine::Key::P);
    PushButton& restart = row(1, "PauseRestart", "hud.pause.restart", "reload", Role::Second);
    PushButton& menu = row(2, "PauseMenu", "hud.pause.menu", "home", Role::Second);
    PushButton& store = row(3, "PauseStore", "hud.pause.store", "cart", Role::Second);

    const auto option = [&page](int index, std::string name, std::string_view key, const char* icon) -> PushButton& {
        // The 2 is the number of buttons in the row and must grow with them.
        const Place place = theme::InRow(index, 2, theme::kRoundSize, 84, {0, 88}, anchor::kBottom);
        return theme::AddRoundButton(page.Body, std::move(name), place, icon, Role::Quiet, Text(key));
    };
    PushButton& camera = option(0, "Camera", "hud.pause.camera", "video");
    PushButton& music = option(1, "NextMusic", "hud.pause.music", "music-note");
    // The "1" is a placeholder that `ShowCameraView` overwrites whenever the pause page is shown.
    Label& view = theme::AddBadge(camera.Face(), "View", At(anchor::kTopRight, {-2, -8}, {38, 38}), "1", Role::Main);

    // Braced initialisers run in the order written, so the canvas gets the second chance, the
    // results and the quests panel in that sequence. The constructor then hides the pause page and
    // the pause button.
    auto& hud = canvas.Add<SystemHUD>(SystemPages{
        .PausePage = page.Root,
        .ResumePage = pause.GetNode(),
        .CamText = view,
        .StoreButtonObj = store.GetNode(),
        .MyRepechage = BuildRepechage(canvas),
        .MyGameOverClass = AddResults(canvas),
        .MyQuestsDonePanel = BuildQuestsDonePanel(canvas),
    });
    pause.OnClick.Subscribe(hud, &SystemHUD::OnPauseClick);
    resume.OnClick.Subscribe(hud, &SystemHUD::OnResumeClick);
    restart.OnClick.Subscribe(hud, &SystemHUD::OnRestartClick);
    menu.OnClick.Subscribe(hud, &SystemHUD::OnMainMenuClick);
    store.OnClick.Subscribe(hud, &SystemHUD::OnStoreClick);
    camera.OnClick.Subscribe(hud, &SystemHUD::OnChangeCameraClick);
    music.OnClick.Subscribe(hud, &SystemHUD::ChangeMusic);
    return hud;
}

}  // namespace game
