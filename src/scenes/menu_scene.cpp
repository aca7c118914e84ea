#include "art/pictures.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/texts.h"
#include "foundation/ui/cityscape.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/theme.h"
#include "scenes/builders.h"

namespace game {

void BuildMenuScene(Node& root) {
    Node& canvas = AddCanvas(root, "Menu");
    AddCityscape(canvas, 0);
    AddPicture(canvas, "Logo", At({0, 140}, {680, 340}), art::kLogo);
    theme::AddButton(canvas, "Exit", Inside(anchor::kBottom, {0, 20}, theme::kButtonSize), Text("shell.menu.exit"),
                     "run")
        .OnClick.Subscribe(root, [] { SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::Exit); });
    root.Add<IAmLoaded>();
}

}  // namespace game
