/*
 * Runs the game's modal dialog from a table of its kinds. `ShowSubDialog` looks up the row, fills
 * in the texts and shows the window; the window's button event comes back through `OnButton` to
 * `Route`, which carries out the answer. `Route` also settles a dialog that is replaced while
 * open. The kind on show and the caller's answer are kept in `current_` and `positiveCatch_`, so
 * one dialog is pending at a time.
 */
#include "foundation/ui/dialog/sub_dialog_system.h"

#include "engine/engine.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_window.h"

namespace game {
namespace {

using enum SubDialogTypes;
using theme::Role;

constexpr bool kQuestion = true;
constexpr bool kNotice = false;

/// Its lines lie in the texts under "dialog." and its name.
struct Dialog {
    SubDialogTypes Type;
    bool TwoButtons;
    const char* Emblem;
    Role Mood;
};

// Rows are found by `Type`, so their order is free. `Reserved` has no row, and `FindDialog`
// returns null for it.
constexpr Dialog kDialogs[] = {
    {Exit, kQuestion, "run", Role::Danger},
    {NotEnoughCoin, kQuestion, "theme/coin_pile", Role::Quiet},
    {GoToAdvertise, kQuestion, "newspaper", Role::Second},
    {GoToAdvertiseWithDeleteAnother, kQuestion, "newspaper", Role::Main},
    {RemoveAdvetise, kQuestion, "newspaper", Role::Danger},
    {NoInternetConnection, kNotice, "wifi-off", Role::Danger},
    {FreeCoinGiftTaked, kNotice, "gift", Role::Quiet},
    {FreeCoinGiftTaking, kNotice, "theme/coin_pile", Role::Success},
    {FreeCoinGiftTaghalob, kNotice, "hand-pointing-right", Role::Main},
    {SabteNamCarSuccesful, kNotice, "calendar-clock", Role::Success},
    {ServerNumberNotFind, kNotice, "phone-missed", Role::Danger},
    {ServerSuccesfull, kNotice, "check", Role::Success},
    {ServerFriendFullFriend, kNotice, "account-multiple", Role::Quiet},
    {ServerMineFully, kNotice, "account-multiple", Role::Quiet},
    {ServerThisNumberUsed, kNotice, "phone", Role::Quiet},
    {ServerNoResponse, kNotice, "wifi-off", Role::Danger},
    {ServerYourNumberInput, kNotice, "emoticon-tongue", Role::Main},
    {ServerNoAvailbeNumber, kNotice, "phone-missed", Role::Danger},
    {CafeSuccesfullBuying, kNotice, "check", Role::Success},
    {BuyQuestSlutQuestion, kQuestion, "skip-next", Role::Second},
    {WantToReapirBody, kQuestion, "spray", Role::Second},
    {AvialbeMissionUpdatGame, kQuestion, "download", Role::Second},
    {SuccesfullWatchingAdsForConsumable, kNotice, "wrench", Role::Success},
    {SuccesfullWatchingAdsForCoin, kNotice, "theme/coin_pile", Role::Success},
    {SuccesfullInstallingAdsForCoin, kNotice, "theme/coin_pile", Role::Success},
    {AdsFailed, kNotice, "alert", Role::Danger},
    {AdsCancelledByUser, kNotice, "movie", Role::Main},
    {ExitStore, kQuestion, "store", Role::Second},
    {WantToExitGamePlayToStore, kQuestion, "store", Role::Danger},
    {WantToExitGamePlayToMenu, kQuestion, "home", Role::Danger},
    {SuccesfullWatchForTryAgin, kNotice, "heart", Role::Success},
    {OpenRateCafeBazzar, kQuestion, "theme/star", Role::Second},
    {GameUpdate, kQuestion, "download", Role::Second},
    {WantResetGame, kQuestion, "reload", Role::Danger},
    {WantGoTutorial, kQuestion, "school", Role::Second},
    {WantExitTutorial, kQuestion, "school", Role::Danger},
    {DailyRewardCoin, kNotice, "gift", Role::Success},
    {EasterEggConsumables, kNotice, "wrench", Role::Success},
    {WantSeeVidoeAdAndGetCoin, kQuestion, "movie", Role::Second},
    {NoVideoAdAvailbe, kNotice, "movie", Role::Quiet},
    {LeagueWinnig, kNotice, "trophy", Role::Main},
    {LeagueRewardCarNotEnoughStar, kNotice, "theme/star", Role::Quiet},
    {CustomMessage, kNotice, "message-text", Role::Second},
    {CustomQuestion, kQuestion, "help", Role::Second},
};

const Dialog* FindDialog(SubDialogTypes type) {
    const auto found = std::ranges::find(kDialogs, type, &Dialog::Type);
    return found == std::end(kDialogs) ? nullptr : found;
}

// These two take the caller's lines as they stand: no text is looked up and no placeholder is
// filled.
bool ShowsCallersLines(SubDialogTypes type) { return type == CustomMessage || type == CustomQuestion; }
bool AnswersCaller(SubDialogTypes type) { return ShowsCallersLines(type) || type == WantSeeVidoeAdAndGetCoin; }

// The scale is set back before the load so that a pause does not carry over into the next scene.
void LeavePauseFor(Scenes scene) {
    Time().SetScale(1);
    SceneLoader::Instance().Load(scene);
}

void OpenStorePage() {
    const NecessaryInfo& info = NecessaryInfo::Instance();
    // Any store other than `CafeBazaar` leads to the Myket link.
    const bool first = info.TargetStore == NecessaryInfo::AppStore::CafeBazaar;
    engine::Host().Phone.OpenLink(first ? info.CafeBazaarGameLink : info.MyketGameLink);
}

}  // namespace

SubDialogSystem::SubDialogSystem(SubDialogWindow& window) : window_(window) {
    window_.OnSubDialogButtonClickedEvent.Subscribe(*this, &SubDialogSystem::OnButton);
}

bool SubDialogSystem::IsOpen() const { return window_.GetNode().IsActive(); }

// What the old dialog needs for its settlement is saved in locals before the members are
// overwritten. A nested call from `Route` can then change the members without disturbing it.
void SubDialogSystem::ShowSubDialog(SubDialogTypes type, std::string line1, std::string line2, Answer answer) {
    const Dialog* replaced = IsOpen() ? FindDialog(current_) : nullptr;
    const Answer replacedAnswer = std::exchange(positiveCatch_, std::move(answer));
    current_ = type;

    if (const Dialog* dialog = FindDialog(type)) {
        if (!ShowsCallersLines(type)) {
            const std::vector<std::string> lines = TextList("dialog." + NameOf(type));
            // One value serves both lines as "{0}". For a kind without a value it is an empty
            // string, so a "{0}" in its text would vanish.
            const std::vector<std::string> value{ValueInText(type)};
            line1 = FillPlaceholders(lines.at(0), value);
            line2 = lines.size() > 1 ? FillPlaceholders(lines[1], value) : "";
        }
        window_.SetEmblem(dialog->Emblem, dialog->Mood);
        window_.Show(line1, line2, dialog->TwoButtons);
    }

    // Last, since this may open yet another dialog.
    if (replaced && (!replaced->TwoButtons || AnswersCaller(replaced->Type))) {
        Route(replaced->Type, !replaced->TwoButtons, replacedAnswer);
    }
}

// Call it after `ShowSubDialog`, which sets the emblem from the table and would replace this
// picture.
void SubDialogSystem::ShowPicture(const std::string& picture) { window_.SetEmblem(picture, Role::Main, 2.4f); }

// Worked out when the dialog is shown, so the text has the figures of that moment.
std::string SubDialogSystem::ValueInText(SubDialogTypes type) const {
    switch (type) {
        case SabteNamCarSuccesful: {
            const PlayerInformation& player = PlayerInformation::Instance();
            // The index picks the last car in the player's list.
            return Tools::TimeToStringFarsi(player.TimeToSabtenamCar(std::ssize(player.PlayerCar()) - 1, false), false);
        }
        case ServerSuccesfull: return std::to_string(NumberCanUse());
        case ServerMineFully: return std::to_string(MaxPhoneNumber());
        case BuyQuestSlutQuestion: return MathHelper::GetStringWithComma(NecessaryInfo::Instance().QuestSkipCoinValue);
        case WantToReapirBody: return std::to_string(RepairBodyPrice());
        case LeagueWinnig: return std::to_string(FirstLeagueReward());
        default: return {};
    }
}

void SubDialogSystem::OnButton(bool yes) {
    // Hiding comes first also because `IsOpen` must be false by then: a dialog opened by the
    // answer would otherwise treat this one as replaced, and a notice would pay twice.
    window_.Hide();
    // Emptying the member before the call means an answer runs at most once, and an answer set by
    // a dialog opened meanwhile is not wiped afterwards. `current_` is passed by value for the
    // same reason.
    Route(current_, yes, std::exchange(positiveCatch_, nullptr));
}

// Works in three steps: the caller's answer, then what happens whichever button was pressed, then
// what needs a yes. A kind can take part in several. `WantExitTutorial` restores the time scale
// either way, but raises its event and loads the map only on a yes.
void SubDialogSystem::Route(SubDialogTypes type, bool yes, const Answer& answer) {
    MainManager& main = MainManager::Instance();
    if (AnswersCaller(type) && answer) answer(yes);

    // What either answer does.
    switch (type) {
        case GoToAdvertise:
        case GoToAdvertiseWithDeleteAnother: OnSubDialogClick.Raise(0, yes); break;
        case RemoveAdvetise: OnSubDialogClick.Raise(1, yes); break;
        case BuyQuestSlutQuestion: OnEndQuestQuestion.Raise(main.CurrentSkipQuest, yes); break;
        case WantToReapirBody: OnRepairBodyAnswer.Raise(yes); break;
        case SuccesfullWatchingAdsForCoin: main.AddCoin(NecessaryInfo::Instance().WatchAdsGift); break;
        case SuccesfullInstallingAdsForCoin: main.AddCoin(NecessaryInfo::Instance().InstalledAdsGift); break;
        case WantExitTutorial: Time().SetScale(1); break;
        // The reward is asked for again here, after `ValueInText` has shown it, so
        // `FirstLeagueReward` must keep its value until the dialog is answered for the two to
        // agree.
        case LeagueWinnig: main.EarnCoin(FirstLeagueReward()); break;
        default: break;
    }
    // Payments belong above this line, where no answer can lose them; anything that leaves the
    // scene or the game belongs below.
    if (!yes) return;

    switch (type) {
        case Exit: engine::Quit(); break;
        case NotEnoughCoin: OnOpenCoinStore.Raise(); break;
        case AvialbeMissionUpdatGame:
        case GameUpdate: OpenStorePage(); break;
        case ExitStore: OnExitStore.Raise(); break;
        case WantToExitGamePlayToStore: LeavePauseFor(Scenes::Store); break;
        case WantToExitGamePlayToMenu: LeavePauseFor(Scenes::Menu); break;
        case WantResetGame: LeavePauseFor(Scenes::Map); break;
        case OpenRateCafeBazzar: main.OpenRateWindow(); break;
        case WantGoTutorial: OnStartTutorial.Raise(); break;
        case WantExitTutorial:
            OnExitTutorial.Raise();
            SceneLoader::Instance().Load(Scenes::Map);
            break;
        default: break;
    }
}

}  // namespace game
