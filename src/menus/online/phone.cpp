/*
 * Keeps the typed text and shows it on the phone's screen. Each method that changes `text_` must
 * call `ShowText` afterwards, because the label holds no link to it. Dialling leaves the text as
 * it is, so the same number or code can be sent again.
 */
#include "menus/online/phone.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/ui/graphics.h"
#include "menus/online/gifts_window.h"

namespace game::QuorrGames {
namespace {

constexpr float kKeyPitch = 0.85f;
constexpr float kPitchPerDigit = 0.015f;

}  // namespace

Phone::Phone(Label& screenText, AudioSource& dialButtonSoundEffect, GiftsWindow& giftsWindow)
    : screenText_(screenText), dialButtonSoundEffect_(dialButtonSoundEffect), giftsWindow_(giftsWindow) {}

void Phone::Activate() {
    giftsWindow_.Deactivate();
    text_.clear();
    ShowText();
    GetNode().SetActive(true);
}

void Phone::Deactivate() {
    // This also drops a pending request, so its answer cannot turn up when the phone is next
    // opened.
    giftsWindow_.Deactivate();
    GetNode().SetActive(false);
}

void Phone::KeypadButton_Click(char key) {
    // The twenty-first character is refused without a sound.
    if (text_.size() >= kMostCharacters) {
        engine::LogInfo("screen is full");
        return;
    }
    text_ += key;
    ShowText();
    const bool isDigit = key >= '0' && key <= '9';
    // The pitch rises with the digit, from 0.85 for 0 to 0.985 for 9; "*" and "#" sound like 0.
    // Backspace and reset do not set it and so repeat the pitch of the last key.
    dialButtonSoundEffect_.Pitch = kKeyPitch + (isDigit ? kPitchPerDigit * static_cast<float>(key - '0') : 0);
    PlayKey();
}

void Phone::BackSpaceButton_Click() {
    if (text_.empty()) return;
    text_.pop_back();
    ShowText();
    PlayKey();
}

void Phone::ResetButton_Click() {
    text_.clear();
    ShowText();
    PlayKey();
}

void Phone::DialButton_Click() {
    if (text_.starts_with('*')) {
        giftsWindow_.Activate(text_);
    } else {
        OnDial.Raise(text_);
    }
}

void Phone::PlayKey() { dialButtonSoundEffect_.Play(); }

void Phone::ShowText() { screenText_.SetText(text_); }

}  // namespace game::QuorrGames
