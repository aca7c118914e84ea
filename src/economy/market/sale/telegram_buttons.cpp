/*
 * Lays out one button for each answer and reports the pressed one by its position in the list. The
 * animator's "Show" flag is both the motion's switch and the lock: Show() sets it, and the first
 * press clears it.
 */
#include "economy/market/sale/telegram_buttons.h"

namespace game {
namespace {

constexpr Vec2 kAnswerSize{320, 92};

}  // namespace

TelegramButtons::TelegramButtons(const std::vector<Answer>& answers)
    : animator_(engine::AddShowMotion(GetNode(), {.SlideFrom = {140, 0}})) {
    const int count = static_cast<int>(answers.size());
    for (int i = 0; i < count; ++i) {
        const Answer& answer = answers[i];
        theme::AddButton(GetNode(), answer.Name, theme::InColumn(i, count, kAnswerSize, 22), answer.Text, answer.Icon,
                         answer.Role)
            .OnClick.Subscribe(*this, [this, i] { Choose(i); });
    }
}

void TelegramButtons::Choose(int index) {
    // While the column is still sliding away, a second press finds the flag false and raises
    // nothing.
    if (!animator_.GetBool("Show")) return;
    animator_.SetBool("Show", false);
    OnClickButtons.Raise(index);
}

TelegramButtons& AddTelegramButtons(Node& parent, std::string name,
                                    const std::vector<TelegramButtons::Answer>& answers) {
    return AddRect(parent, std::move(name), At({432, -30}, kAnswerSize)).Add<TelegramButtons>(answers);
}

}  // namespace game
