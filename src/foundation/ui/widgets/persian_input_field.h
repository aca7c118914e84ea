#pragma once

#include <string>

#include "foundation/ui/theme.h"

namespace game {

/// Shows what is typed into a field: Persian joined and from the right, a text that begins with a Latin letter as it
/// is and from the left.
class PersianInputField : public Component {
public:
    PersianInputField(engine::InputField& textBox, Label& persianText);

    /// Has the text as typed, and the events.
    engine::InputField& myTextBox;

    /// What the label shows, in display form.
    const std::string& text() const { return persianText_.Text(); }
    /// As typed, in ordinary Persian.
    const std::string& InputText() const { return myTextBox.Text(); }
    void SetInputText(std::string text);

    static bool IsEnglishLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

private:
    void Update() override;
    void Refresh();

    Label& persianText_;
    std::string lastString_;
};

/// A cream field with a caret; `hint` shows while it is empty. 80 high suits it. Scripts tap it by `name`.
PersianInputField& AddPersianInputField(Node& parent, std::string name, const Place& place, std::string hint = {});

}  // namespace game
