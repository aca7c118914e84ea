// The riders' hangout: a second, simpler menu, with a club that lends its own bike and rider.
//
//     intro ⇄ first page ⇄ club
#pragma once

#include <array>

#include "foundation/vocabulary.h"

namespace game {

class Menu_Car;
class Menu_SelectPage;
namespace art {
struct StreetStage;
}

/// The buttons of its first page that act on the game.
class Menu_FirstPage : public Component {
public:
    explicit Menu_FirstPage(Menu_SelectPage& selectPage) : selectPage_(selectPage) {}

    /// Opens the bike picker. The ride that follows keeps the map of the last one.
    void OnPlayClick();
    void OnStoreClick();
    /// Grants a gift that was collected on the phone, by this menu's category numbers.
    void FetchGifts_OnCollected(int categoryIndex, int item);

    Event<> OnMobileClick;

private:
    Menu_SelectPage& selectPage_;
};

class Menu_Club : public Component {
public:
    /// A ride on the club's own bike, which is the catalogue's entry and nobody's property.
    void OnPlayClick();
};

/// Showing its node opens it, at the intro.
class Brenzo_Menu : public Component, public Singleton<Brenzo_Menu> {
public:
    enum class Pages { Intro, First, Club };

    /// `pages` are in the order of `Pages` and follow "Show"; the camera's int "State" is the page's number.
    Brenzo_Menu(Animator& camAnimator, const std::array<Animator*, 3>& pages, Menu_Car& car, Menu_FirstPage& firstPage);

    Pages CurrentPage() const { return currentPage_; }
    /// Refused in zoom mode.
    void GoPage(Pages page);
    /// For the intro's touch, which counts only there.
    void OnTouchClick();
    /// One page back, and from the first page or the intro out of this menu.
    void Back();

    /// While the camera closes in on the club.
    bool IsClubZoomMode() const;

    /// It has hidden itself.
    Event<> OnLeft;

    Menu_FirstPage& FirstPage;

private:
    void OnEnable() override;
    void LateUpdate() override;

    void SetCurrentPage(Pages page);

    Animator& camAnimator_;
    std::array<Animator*, 3> pages_;
    Menu_Car& car_;
    Pages currentPage_ = Pages::Intro;
};

/// Hidden. It dresses the stage's three spots.
Brenzo_Menu& BuildAlternateMenu(Node& root, const art::StreetStage& stage, Animator& camera);

}  // namespace game
