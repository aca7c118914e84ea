/*
 * Copies the typed text to a label whenever it differs from the last text seen, and picks the side
 * and digits to suit its first character.
 */
#include "foundation/ui/widgets/persian_input_field.h"

#include "foundation/text/texts.h"

namespace game {

PersianInputField::PersianInputField(engine::InputField& textBox, Label& persianText)
    : myTextBox(textBox), persianText_(persianText) {
    persianText_.Foreign = true;
}

void PersianInputField::SetInputText(std::string text) {
    myTextBox.SetText(std::move(text));
    // Refreshed at once, so text() is right without waiting for an update.
    Refresh();
}

void PersianInputField::Update() {
    if (InputText() != lastString_) Refresh();
}

void PersianInputField::Refresh() {
    lastString_ = InputText();
    // An empty text counts as Persian and so stays on the right.
    const bool latin = !lastString_.empty() && IsEnglishLetter(lastString_.front());
    persianText_.SetText(latin ? lastString_ : Display(lastString_));
    persianText_.Style.Horizontal = latin ? engine::Align::Left : engine::Align::Right;
    persianText_.Style.PersianDigits = !latin;
}

}  // namespace game
