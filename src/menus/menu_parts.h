// What the pages of all menus are made of, beyond the theme. They lie over the street stage, keep to the right, and
// leave the top left corner to the coin board.
#pragma once

#include "foundation/ui/theme.h"

namespace game {

/// A page that covers the screen and follows the bool "Show" of its animator.
struct Sheet {
    Node& Root;
    Animator& Motion;
};
Sheet AddSheet(Node& parent, std::string name, engine::ShowMotion motion = {});
/// A sheet whose node starts hidden and hides again whenever the sheet has gone; so it comes only once its node is
/// shown as well.
Node& AddPanelSheet(Node& parent, std::string name);

/// A shaded column along the right edge. Put things on it with `At`; it is 420×720.
Node& AddSideColumn(Node& page);
/// The round button in the top right corner.
Button& AddBackButton(Node& page, std::string name);
/// The heading in the middle of the top edge.
Label& AddTitle(Node& page, std::string title, const std::string& icon);
/// A round button with a caption, counted from the bottom left corner.
theme::PushButton& AddDockButton(Node& page, std::string name, int slot, const std::string& icon, std::string caption,
                                 theme::Role role = theme::Role::Quiet);
/// A photograph in a cream frame with its title beneath.
Node& AddPostcard(Node& parent, std::string name, const Place& place, const std::string& picture, std::string title);
/// Fills `page` with the logo and an invitation to touch. Returns the button that covers it all.
Button& AddTitleScreen(Node& page, std::string buttonName, std::string slogan);

/// A themed page that is hidden until its node is shown, and that the back key and its close button hide again.
theme::Page AddPopUp(Node& parent, std::string name, std::string title, theme::PageOptions options);

/// Takes this step's press of the back key for a menu itself, unless a scene is loading. Ask in `LateUpdate`, after
/// every page that lies over the menu.
bool TakeBackForMenu();

}  // namespace game
