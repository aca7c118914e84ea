// Short cuts to the pages that lie over every scene.
#include "driver/commands/commands.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/services/ad_service.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace driver {
namespace {

constexpr int kPopInSteps = 20;

// The scene loader stands for all the objects that outlive a scene. Commands call this before they
// use any `Instance`.
void ExpectLastingObjects() {
    if (!game::SceneLoader::Find()) throw Failure("the game is still at its splash");
}

// The lines are optional and stay blank when missing. Both are read before the check for lasting
// objects, so a mistake in the words shows up first.
void Dialog(Driver& driver, Words& words) {
    const auto type = static_cast<game::SubDialogTypes>(words.Integer());
    const std::string line1 = words.AtEnd() ? "" : game::Display(words.Word());
    const std::string line2 = words.AtEnd() ? "" : game::Display(words.Word());
    ExpectLastingObjects();
    game::SubDialogSystem::Instance().ShowSubDialog(type, line1, line2);
    // These steps give the page time to appear, so that the next command can meet it.
    driver.Game.Step(kPopInSteps);
}

void Video(Driver& driver, Words&) {
    ExpectLastingObjects();
    // The outcome is dropped: the script goes by what the screen shows, not by this callback.
    game::InterestialAdManager::Instance().ShowAd([](game::AdShowResult, const std::string&) {});
    driver.Game.Step(kPopInSteps);
}

constexpr Command kCommands[] = {
    {"dialog N [LINE1 [LINE2]]", Dialog},
    {"video", Video},
};

}  // namespace

Commands ShellCommands() { return kCommands; }

}  // namespace driver
