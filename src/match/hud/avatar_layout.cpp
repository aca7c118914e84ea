/*
 * Builds the card as two nested nodes: the outer one carries the slide and the component, the
 * inner plate holds the contents and takes the tap.
 */
#include "foundation/ui/theme.h"
#include "match/hud/avatar.h"

namespace game {

Avatar& BuildAvatar(Node& parent, const Place& place) {
    Node& root = AddRect(parent, "AvatarCard", place);
    Node& card = theme::AddPlate(root, "Avatar", Fill(0, 8, 8, 8));
    Image& picture = theme::AddPortrait(card, "Rider", At(anchor::kRight, {-44, 0}, Vec2(kAvatarSize.y)), {});
    // The texts share the plate's height without overlap: 104 - 8 - 8 leaves 88, of which the name
    // gets 88 - 4 - 42 = 42 and the nickname 88 - 46 - 6 = 36.
    Label& name = theme::AddText(card, "Name", Fill(60, 4, 108, 42), {}, theme::Right(theme::kBody));
    name.Foreign = true;
    Label& nickname =
        theme::AddText(card, "Nickname", Fill(60, 46, 108, 6), {}, theme::Right(theme::Sized(theme::kNumber, 22)));
    theme::AddIcon(card, "Edit", Inside(anchor::kLeft, {22, 0}, {32, 32}), "pencil", theme::kTeal);

    auto& avatar = root.Add<Avatar>(engine::AddShowMotion(root, {.SlideFrom = {0, 80}}), picture, name, nickname);
    theme::MakeTappable(card).OnClick.Subscribe(avatar, &Avatar::ChangeUserName);
    return avatar;
}

}  // namespace game
