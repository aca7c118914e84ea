#pragma once

#include <string>
#include <vector>

#include "foundation/ui/theme.h"

namespace game {

/// A column of answers beside the phone, hidden at first. Each time it is shown it takes one press and goes.
class TelegramButtons : public Component {
public:
    struct Answer {
        std::string Name;  ///< Of its button.
        std::string Text;
        std::string Icon;
        theme::Role Role;
    };

    explicit TelegramButtons(const std::vector<Answer>& answers);

    void Show() { animator_.SetBool("Show", true); }

    /// With the answer's position.
    Event<int> OnClickButtons;

private:
    void Choose(int index);

    Animator& animator_;
};

TelegramButtons& AddTelegramButtons(Node& parent, std::string name,
                                    const std::vector<TelegramButtons::Answer>& answers);

}  // namespace game
