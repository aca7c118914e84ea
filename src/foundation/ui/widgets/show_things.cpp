/*
 * Fills the item page, opens it with a sound, and closes it on the back key.
 */
#include "foundation/ui/widgets/show_things.h"

#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "engine/ui/graphics.h"

namespace game {

void ShowThingsSystem::Active(const std::string& picture, std::string name) {
    image_.SetPicture(picture);
    // An item without a picture shows its name alone.
    image_.SetEnabled(!picture.empty());
    name_.SetText(std::move(name));
    Close();  // So that each item gets its own entrance.
    page_.SetActive(true);
    engine::PlaySound("effects/reward");
}

void ShowThingsSystem::Update() {
    // The page must be open before the back key is asked for, so a closed page leaves it to
    // others.
    if (IsOpen() && engine::Input().TakeBack()) Close();
}

}  // namespace game
