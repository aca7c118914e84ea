#pragma once

#include "foundation/vocabulary.h"

namespace game {

class GameOver;
class QuestsDonePanel;
class Repechage;

enum class PauseHUDState { Pause, Resume, Hide };
enum class RepechageHUDState { Hide, Show };
enum class GameOverHUDState { Hide, Show };

struct SystemPages {
    Node& PausePage;
    Node& ResumePage;  ///< The pause button, shown while playing.
    Label& CamText;
    Node& StoreButtonObj;
    Repechage& MyRepechage;
    GameOver& MyGameOverClass;
    QuestsDonePanel& MyQuestsDonePanel;
};

/// The pages above the driving display: the pause, and those that end a match. It passes their answers on to
/// `CoreManager`, which says which of them shows. Its node covers the screen and is the parent for further pages.
///
/// Buttons: "Pause", "Resume", "PauseMenu", "PauseRestart", "PauseStore", "Camera" and "NextMusic".
class SystemHUD : public Component, public SystemPages {
public:
    explicit SystemHUD(const SystemPages& pages);

    void SetCurrentPauseHUDState(PauseHUDState state);
    /// Showing the hidden page makes an offer.
    void SetCurrentRepechageHUDState(RepechageHUDState state);
    void SetCurrentGemeOverHUDState(GameOverHUDState state);
    void SetQuestDonePanelActive(bool active);
    bool QuestDonePanelActive() const;

    void OnPauseClick();
    void OnResumeClick();
    /// These three ask first, once the bike has moved.
    void OnMainMenuClick();
    void OnRestartClick();
    void OnStoreClick();
    void OnChangeCameraClick();
    void ChangeMusic();

private:
    void Start() override;
    void LateUpdate() override;

    void MyRepechage_OnEndRepechage(bool rideOn);
    void ShowCameraView();
};

/// Fills `canvas`; the pause button goes on `pauseButtonParent`, which covers the screen too.
SystemHUD& BuildSystemHUD(Node& canvas, Node& pauseButtonParent);

}  // namespace game
