// The in-game phone's keypad. A text that starts with "*" is a gift code and goes to the gifts window; any other is a
// number and goes to whoever listens to `OnDial`.
#pragma once

#include <string>

#include "foundation/vocabulary.h"

namespace game::QuorrGames {

class GiftsWindow;

class Phone : public Component {
public:
    /// The node of the component is the phone, shown and hidden whole.
    Phone(Label& screenText, AudioSource& dialButtonSoundEffect, GiftsWindow& giftsWindow);

    static constexpr std::size_t kMostCharacters = 20;

    /// Closes the gifts window, clears the text and shows the phone.
    void Activate();
    void Deactivate();
    void CloseButton_Click() { Deactivate(); }

    /// `key` is a digit, "*" or "#". Ignored once the text is full.
    void KeypadButton_Click(char key);
    void BackSpaceButton_Click();
    void ResetButton_Click();
    /// Sends a gift code, or raises `OnDial` with any other text, the empty one too.
    void DialButton_Click();

    const std::string& Text() const { return text_; }
    Event<const std::string&> OnDial;

private:
    void PlayKey();
    void ShowText();

    Label& screenText_;
    AudioSource& dialButtonSoundEffect_;
    GiftsWindow& giftsWindow_;
    std::string text_;
};

}  // namespace game::QuorrGames
