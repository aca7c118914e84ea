// The one modal dialog, for every question and notice of the game. Its number decides the texts, the buttons and, for
// many numbers, what the answer does.
//
//     SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::NotEnoughCoin);
//     SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::CustomMessage, line1, line2, [](bool) { ... });
#pragma once

#include <functional>
#include <string>

#include "foundation/vocabulary.h"

namespace game {

class SubDialogWindow;

enum class SubDialogTypes {
    Exit,
    NotEnoughCoin,
    GoToAdvertise,
    GoToAdvertiseWithDeleteAnother,
    RemoveAdvetise,
    NoInternetConnection,  // 5
    FreeCoinGiftTaked,
    FreeCoinGiftTaking,
    FreeCoinGiftTaghalob,
    SabteNamCarSuccesful,
    ServerNumberNotFind,  // 10
    ServerSuccesfull,
    ServerFriendFullFriend,
    ServerMineFully,
    ServerThisNumberUsed,
    ServerNoResponse,  // 15
    ServerYourNumberInput,
    ServerNoAvailbeNumber,
    CafeSuccesfullBuying,
    Reserved,
    BuyQuestSlutQuestion,  // 20
    WantToReapirBody,
    AvialbeMissionUpdatGame,
    SuccesfullWatchingAdsForConsumable,
    SuccesfullWatchingAdsForCoin,
    SuccesfullInstallingAdsForCoin,  // 25
    AdsFailed,
    AdsCancelledByUser,
    ExitStore,
    WantToExitGamePlayToStore,
    WantToExitGamePlayToMenu,  // 30
    SuccesfullWatchForTryAgin,
    OpenRateCafeBazzar,
    GameUpdate,
    WantResetGame,
    WantGoTutorial,  // 35
    WantExitTutorial,
    DailyRewardCoin,
    EasterEggConsumables,
    WantSeeVidoeAdAndGetCoin,
    NoVideoAdAvailbe,  // 40
    LeagueWinnig,
    LeagueRewardCarNotEnoughStar,
    CustomMessage,
    CustomQuestion,
};

/// Chooses what the window shows and routes its answer. The window is hidden before an answer acts, so a dialog that
/// the answer opens stays open.
class SubDialogSystem : public Component, public Singleton<SubDialogSystem> {
public:
    using Answer = std::function<void(bool yes)>;

    explicit SubDialogSystem(SubDialogWindow& window);

    /// Only `CustomMessage` and `CustomQuestion` show the caller's lines (in display form), and only they and
    /// `WantSeeVidoeAdAndGetCoin` call `answer`. It may come after a change of scene, so let it hold `Handle`s.
    ///
    /// An open dialog is replaced, but what it pays is still paid, once: a notice counts as acknowledged, and a
    /// question with an `answer` as declined. A number without a dialog shows nothing.
    void ShowSubDialog(SubDialogTypes type, std::string line1 = {}, std::string line2 = {}, Answer answer = {});

    /// Puts a picture, at more than twice the size, in the place of the open dialog's emblem.
    void ShowPicture(const std::string& picture);

    /// The last number asked for.
    SubDialogTypes CurrentSubDialog() const { return current_; }
    bool IsOpen() const;

    /// (0, answer) for placing an advert, (1, answer) for withdrawing it.
    Event<int, bool> OnSubDialogClick;
    /// (`MainManager::CurrentSkipQuest`, answer)
    Event<int, bool> OnEndQuestQuestion;

    // Answers that act on higher layers.

    Event<> OnOpenCoinStore;         ///< Yes to `NotEnoughCoin`.
    Event<bool> OnRepairBodyAnswer;  ///< Either answer to `WantToReapirBody`.
    Event<> OnExitStore;             ///< Yes to `ExitStore`.
    Event<> OnStartTutorial;         ///< Yes to `WantGoTutorial`.
    Event<> OnExitTutorial;          ///< Yes to `WantExitTutorial`, just before the match is loaded anew.

    // Values that higher layers own.

    std::function<int()> RepairBodyPrice = [] { return 0; };  ///< Of the bike that is about to be repaired.
    std::function<int()> FirstLeagueReward = [] { return 0; };
    std::function<int()> NumberCanUse = [] { return 0; };  ///< How many more friends' numbers may be entered.
    std::function<int()> MaxPhoneNumber = [] { return 0; };

private:
    void OnButton(bool yes);
    void Route(SubDialogTypes type, bool yes, const Answer& answer);
    std::string ValueInText(SubDialogTypes type) const;

    SubDialogWindow& window_;
    SubDialogTypes current_ = SubDialogTypes::Exit;
    Answer positiveCatch_;
};

/// The system with its window, on a canvas of their own.
SubDialogSystem& BuildSubDialogSystem(Node& parent);

}  // namespace game
