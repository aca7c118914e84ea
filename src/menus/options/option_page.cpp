/*
 * Ties the options page to the stored settings. Enabling the page copies the stored volumes into
 * the sliders and lights the buttons of the current choices. From then on a slider writes straight
 * to `SettingsInformation`, while a button stores its choice first and then has all the lights
 * redrawn from the store, so they show what was kept rather than what was pressed.
 */
#include "menus/options/option_page.h"

#include "foundation/data/main_manager.h"
#include "foundation/data/settings_information.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

// Stored in place of the sliders' low end: a slider at -36 stores -80, one at -35 stores -35.
constexpr float kSilence = -80;

// A `chosen` outside the row leaves every button quiet.
void Light(const auto& buttons, int chosen) {
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i]->SetRole(i == chosen ? theme::Role::Second : theme::Role::Quiet);
    }
}

}  // namespace

MenuOptionScript::MenuOptionScript(const Parts& parts) : parts_(parts) {
    const auto bind = [this](Slider& slider, void (SettingsInformation::*set)(float)) {
        slider.OnChanged.Subscribe(*this, [set](float decibels) {
            (SettingsInformation::Instance().*set)(decibels <= kQuietest ? kSilence : decibels);
        });
    };
    bind(parts_.SfxVolume, &SettingsInformation::SetSfxVolume);
    bind(parts_.MusicVolume, &SettingsInformation::SetMusicVolume);
    bind(parts_.DialogVolume, &SettingsInformation::SetDialogVolume);
}

void MenuOptionScript::Show() {
    parts_.CreditsOption.SetActive(false);
    GetNode().SetActive(true);
    parts_.MyAnimator.SetBool("Show", true);
}

// Only starts the closing motion. The node stays active until the page's `OnHidden` turns it off.
void MenuOptionScript::Hide() { parts_.MyAnimator.SetBool("Show", false); }

void MenuOptionScript::OnEnable() {
    const SettingsInformation& settings = SettingsInformation::Instance();
    parts_.SfxVolume.SetValue(settings.SfxVolume());
    parts_.MusicVolume.SetValue(settings.MusicVolume());
    parts_.DialogVolume.SetValue(settings.DialogVolume());
    ShowChoices();
}

void MenuOptionScript::ShowChoices() {
    const int camera = static_cast<int>(SettingsInformation::Instance().CameraMode());
    Light(parts_.GraphicButtons, MainManager::Instance().GraphicState());
    Light(parts_.CameraButtons, camera);
    parts_.CameraModeButtonText.SetText(TextList("menu.options.camera_names").at(camera));
}

void MenuOptionScript::SetGraphic(int level) {
    // A delayed call, so that the choice holds when the page is closed meanwhile.
    After(0.3f, [this, level] {
        MainManager::Instance().ChangeQualitySetting(level);
        ShowChoices();
    });
}

void MenuOptionScript::OnCameraModeButtonClick(int number) {
    SettingsInformation::Instance().SetCameraMode(number == 0 ? CameraMode::BackView : CameraMode::SideView);
    ShowChoices();
}

// The counterpart of `Show`, which turns the credits off and this page on.
void MenuOptionScript::OnCreditsClick() {
    parts_.CreditsOption.SetActive(true);
    GetNode().SetActive(false);
}

}  // namespace game
