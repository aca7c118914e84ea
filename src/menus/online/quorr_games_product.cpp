/*
 * Presents one other game at a time, taking turns among those whose poster has come.
 * `CheckForGames` starts `ReadList`, which refills `games_` and starts `LoadPosters`;
 * `ShowProduct` then picks a game and gives it to the page with a callback, which runs when the
 * player goes back. `seenGames_` runs parallel to `games_` and `loadedGames_` holds places in it,
 * so the three are reset together.
 */
#include "menus/online/quorr_games_product.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ports.h"
#include "engine/render/pictures.h"
#include "engine/ui/graphics.h"
#include "foundation/services/service_urls.h"
#include "foundation/text/texts.h"
#include "menus/online/poster_cache.h"
#include "menus/online/text_lines.h"

namespace game::QuorrGames {
namespace {

constexpr std::size_t kMostListBytes = 256 << 10;
constexpr const char* kFolder = "QuorrGames";

struct ProductEvents {
    Event<> Ready;
    Event<> Shown;
};

}  // namespace

QuorrGamesProduct::QuorrGamesProduct(OtherGamesSceneController& page, Settings settings)
    : page_(page), settings_(std::move(settings)) {
    page_.GetNode().SetActive(false);
}

// The events belong to the run and not to the component, so subscribing needs no instance.
Event<>& QuorrGamesProduct::OnReady() { return engine::PerRun<ProductEvents>().Ready; }
Event<>& QuorrGamesProduct::OnShow() { return engine::PerRun<ProductEvents>().Shown; }

bool QuorrGamesProduct::IsLoaded() {
    const QuorrGamesProduct* instance = Find();
    return instance && instance->IsReady();
}

void QuorrGamesProduct::SetIsReady(bool ready) {
    // `LoadPosters` calls this for each poster that comes, but listeners hear only of the change
    // from not ready to ready.
    const bool first = ready && !isReady_;
    isReady_ = ready;
    if (first) OnReady().Raise();
}

void QuorrGamesProduct::Start() {
    if (settings_.bundleID.empty()) {
        engine::LogError("Quorrgames BundleID is not set");
    } else {
        // Must come before the check for games, as the routines and `ShowProduct` compare this
        // with lowered ids.
        settings_.bundleID = LowerCase(settings_.bundleID);
    }
    if (settings_.autoCheckForGames) CheckForGames();
}

void QuorrGamesProduct::DebugText(const std::string& text) const {
    if (settings_.isDebugEnabled) engine::LogInfo(text);
}

void QuorrGamesProduct::CheckForGames() { StartRoutine(ReadList()); }

Routine QuorrGamesProduct::ReadList() {
    const auto reply = engine::Host().Net.Send({.Url = ServiceUrl("old-promotion"), .MaxBytes = kMostListBytes});
    co_await engine::Until([&reply] { return reply->IsDone; });
    if (!reply->Error.empty()) {
        DebugText("Reading file error:" + reply->Error);
        co_return;
    }
    games_.clear();
    for (GameInfo& game : ParseGameList(reply->Body)) {
        if (!IsAppInstalled(game.id)) games_.push_back(std::move(game));
    }
    DebugText("QuorrGames games fetched.");
    // One count for each game, at the same place as in `games_`. Places noted for an earlier list
    // mean nothing in the new one, so `loadedGames_` is emptied as well.
    seenGames_.assign(games_.size(), 0);
    loadedGames_.clear();
    StartRoutine(LoadPosters());
}

Routine QuorrGamesProduct::LoadPosters() {
    for (int i = 0; i < std::ssize(games_); ++i) {
        GameInfo& game = games_[i];
        if (LowerCase(game.id) == settings_.bundleID) continue;
        PosterFetch fetch(game.imageUrl, kFolder);
        co_await engine::Until([&fetch] { return fetch.Poll(); });
        // A failure is logged even with debugging off, a success only with it on.
        if (settings_.isDebugEnabled || !fetch.Picture) fetch.Log(game.gameTitle);
        if (!fetch.Picture) continue;
        game.image = fmt::format("old-promotion/game_{}", i);
        engine::Pictures().Define(game.image, std::move(*fetch.Picture));
        SetIsReady(true);
        loadedGames_.push_back(i);
    }
}

void QuorrGamesProduct::ShowProduct(std::function<void()> done) {
    QuorrGamesProduct* self = Find();
    // With no instance, or no candidate further down, nothing is shown: `OnShow` is not raised and
    // `done` is not run.
    if (!self) return;
    std::vector<int> candidates;
    for (const int index : self->loadedGames_) {
        const GameInfo& game = self->games_[index];
        // `ReadList` has already left out installed games, but the player may have installed one
        // since.
        if (LowerCase(game.id) != self->settings_.bundleID && !IsAppInstalled(game.id)) candidates.push_back(index);
    }
    if (candidates.empty()) return;

    const auto seen = [self](int index) { return self->seenGames_[index]; };
    // Only the games shown least stay in the draw. If candidates 0, 3 and 5 were shown 2, 1 and 1
    // times, `least` is 1, game 0 drops out and chance decides between 3 and 5. The count is
    // copied out before the erasing, which would invalidate the iterator.
    const int least = seen(*std::ranges::min_element(candidates, {}, seen));
    std::erase_if(candidates, [&](int index) { return seen(index) != least; });
    const int chosen = candidates[Random().Index(candidates)];
    ++self->seenGames_[chosen];
    OnShow().Raise();
    self->page_.Show(self->games_[chosen], std::move(done));
}

bool QuorrGamesProduct::IsAppInstalled(const std::string& package) {
    return engine::Host().Phone.IsAppInstalled(package);
}

void OtherGamesSceneController::Show(const GameInfo& game, std::function<void()> done) {
    // A copy, from which the download button takes its link later.
    game_ = game;
    doneAction_ = std::move(done);
    parts_.gamePoster.SetPicture(game.image);
    parts_.downloadButton.SetActive(game.isAvailable);
    parts_.downloadText.SetText(game.buttonText.empty() ? Text("online.other_games.download")
                                                        : Display(game.buttonText));
    GetNode().SetActive(true);
}

void OtherGamesSceneController::GoBackButton_Click() {
    GetNode().SetActive(false);
    // Emptied before the call, so that a second press does not run the callback again. The page is
    // hidden by then, so the callback may itself show another game without that being undone.
    if (const auto done = std::exchange(doneAction_, nullptr)) done();
}

void OtherGamesSceneController::DownloadButton_Click() {
    // The page stays open, and the callback goes on waiting for the way back.
    if (!engine::Host().Phone.OpenLink(game_.url)) engine::LogError("not a web link: " + game_.url);
}

}  // namespace game::QuorrGames
