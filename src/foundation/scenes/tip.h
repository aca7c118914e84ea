#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

/// The loading tip: one of the riders gives a piece of advice. Tips come in turn, from a random one at each start.
class Tip : public Component {
public:
    static constexpr float kShowingTime = 4;

    /// `page` follows the bool "Show", and must call `EndShowing` and `Delete` at the ends of its fades. `tips` are in
    /// display form and `avatars` are pictures; neither may be empty.
    Tip(Animator& page, Image& avatarImage, Label& tipText, std::vector<std::string> tips,
        std::vector<std::string> avatars);

    /// Fades the next tip in, then calls `onShown`.
    void Show(std::function<void()> onShown);
    /// Fades it out once it has been up for `kShowingTime`, then calls `onHidden`.
    void Hide(std::function<void()> onHidden);
    /// Takes it away at once and calls nobody.
    void Cancel();

    // The page's animation events.
    void EndShowing();
    void Delete();

private:
    void Start() override;
    Routine HideWhenRead();

    Animator& page_;
    Image& avatarImage_;
    Label& tipText_;
    std::vector<std::string> tips_;
    std::vector<std::string> avatars_;
    int current_ = 0;
    double startTime_ = 0;
    std::function<void()> onShown_;
    std::function<void()> onHidden_;
};

Tip& BuildTip(Node& parent, std::vector<std::string> tips, std::vector<std::string> avatars);

}  // namespace game
