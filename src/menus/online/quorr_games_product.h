// The older promotion: a list of the maker's games whose posters are cached like the live promotion's, and a page
// that shows the game the player has seen least. Nothing in the game opens that page yet; `ShowProduct` does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/vocabulary.h"
#include "menus/online/game_list.h"

namespace game::QuorrGames {

class OtherGamesSceneController;

class QuorrGamesProduct : public Component, public Singleton<QuorrGamesProduct> {
public:
    struct Settings {
        bool autoCheckForGames = true;  ///< Reads the list when it starts.
        bool isDebugEnabled = false;    ///< Writes its notes to the log.
        std::string bundleID;           ///< This game's package.
    };
    QuorrGamesProduct(OtherGamesSceneController& page, Settings settings);

    /// Raised once, when the first poster has loaded.
    static Event<>& OnReady();
    /// Raised when the page shows a game.
    static Event<>& OnShow();

    /// Whether the instance has a poster; false without one.
    static bool IsLoaded();
    bool IsReady() const { return isReady_; }
    /// The first true raises `OnReady`.
    void SetIsReady(bool ready);
    const std::vector<GameInfo>& Games() const { return games_; }
    /// How often each game has been shown in this run.
    const std::vector<int>& SeenGames() const { return seenGames_; }

    /// Reads the list anew and loads its posters.
    void CheckForGames();
    /// Shows the game with a poster, not this one and not installed, that was seen least; `done` follows the page's
    /// back button. With no such game nothing happens.
    static void ShowProduct(std::function<void()> done);
    static bool IsAppInstalled(const std::string& package);

private:
    void Start() override;
    void DebugText(const std::string& text) const;

    Routine ReadList();
    Routine LoadPosters();

    OtherGamesSceneController& page_;
    Settings settings_;
    bool isReady_ = false;
    std::vector<GameInfo> games_;
    std::vector<int> loadedGames_;
    std::vector<int> seenGames_;
};

/// The page of one game: its poster, and a button that opens its link if it can be had.
class OtherGamesSceneController : public Component {
public:
    struct Parts {
        Image& gamePoster;
        Node& downloadButton;
        Label& downloadText;
    };
    explicit OtherGamesSceneController(const Parts& parts) : parts_(parts) {}

    void Show(const GameInfo& game, std::function<void()> done);
    void GoBackButton_Click();
    void DownloadButton_Click();

private:
    Parts parts_;
    GameInfo game_;
    std::function<void()> doneAction_;
};

/// The list and its page, hidden, over every scene's pages.
QuorrGamesProduct& BuildQuorrGamesProduct(Node& lasting);

}  // namespace game::QuorrGames
