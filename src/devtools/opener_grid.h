#pragma once

#include <functional>
#include <string>

#include "foundation/ui/theme.h"

namespace game {

/// The ground of a developer's scene: a wallpaper with a grid of buttons, each captioned with its own name.
class OpenerGrid {
public:
    explicit OpenerGrid(Node& canvas) : ground_(theme::AddWallpaper(canvas)) {}

    void Add(const std::string& name, std::function<void()> open) {
        const Place place = theme::InGrid(count_++, 4, theme::kButtonSize, {20, 24}, 260);
        theme::AddButton(ground_, name, place, name, {}, theme::Role::Quiet)
            .OnClick.Subscribe(ground_, std::move(open));
    }

private:
    Node& ground_;
    int count_ = 0;
};

}  // namespace game
