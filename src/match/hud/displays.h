#pragma once

#include "foundation/vocabulary.h"

namespace game {

class GamePlayHUD;
class HUDSectionPreview;
class Mirror;
class Mooii;
class NotficationGamePlay;
class ShowInformationThings;
class SwipeSystem;
class SystemHUD;
class TutorialClass;
class UI_HelmetIcon;

/// All that a ride lays over the road, but for what is reached by `Instance()`: `Avatar`, `BorderColorSystem`,
/// `BumpNotfication` and `WaitingAlert`.
struct Displays {
    GamePlayHUD& MyGamePlayHUD;
    SystemHUD& MySystemHUD;
    SwipeSystem& MySwipeSystem;
    Mirror& MyMirrorHUD;
    HUDSectionPreview& MySectionsPreview;
    NotficationGamePlay& MyNotfication;
    Mooii& MyMoooi;
    UI_HelmetIcon& HelmetIcon;
    ShowInformationThings& MyShowEOI;
    TutorialClass& MyTutorialClass;
    Node& PoliceSirenAlarmVisual;  ///< Hidden at first; it flashes while shown.
};

/// Builds them on canvases of their own. `CoreManager` must exist already.
Displays BuildDisplays(Node& root);

}  // namespace game
