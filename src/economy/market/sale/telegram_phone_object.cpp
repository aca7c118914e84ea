/*
 * Fills the buyer's chat screen from the stored sale and handles its coming and going. OnEnable
 * writes the buyer's details and a typing status; the opening clip ends in OnShoedPhone, which
 * switches the status to online and tells the listeners. Refresh fills in chat and price. Hide
 * only starts the closing clip, whose end calls OnEndAnimation.
 */
#include "economy/market/sale/telegram_phone_object.h"

#include "art/pictures.h"
#include "economy/market/sale/telegram_time_line.h"
#include "engine/audio/audio.h"
#include "foundation/data/data_base.h"
#include "foundation/data/player_information.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"

namespace game {

ShakePhone::ShakePhone() : animator_(GetNode().Add<Animator>()), sound_(GetNode().Add<AudioSource>("effects/message")) {
    constexpr float kBeat = 0.05f;
    engine::Keys<Vec3> tilts;
    for (const float degrees : {0.f, 2.f, -2.f, 1.8f, -1.6f, 1.2f, -0.8f, 0.4f, 0.f}) {
        // The list's size before each insert serves as the index: nine tilts fall at 0, 0.05 and
        // so on to 0.4 seconds, which becomes the clip's length.
        tilts.push_back({kBeat * static_cast<float>(tilts.size()), {0, 0, degrees}});
    }
    animator_.AddState("Still", engine::Clip().Turn(GetNode(), {{0, Vec3(0)}}));
    animator_.AddState("Shake", engine::Clip::Once(tilts.back().Time).Turn(GetNode(), tilts));
    animator_.AddTransition(Animator::kAnyState, "Shake").OnTrigger("Shake");
}

void ShakePhone::Shake() {
    sound_.Play();
    animator_.SetTrigger("Shake");
}

void TelegramPhoneObject::OnEnable() {
    const DataBase& catalogue = DataBase::Instance();
    const std::string& photo = catalogue.CustomerPhotos[catalogue.ActiveCustomerPhotoNumber()];
    parts_.ProfileImg.SetPicture(photo);
    parts_.BigProfileImg.SetPicture(photo);
    parts_.NameText.SetText(catalogue.CustomerNames[catalogue.ActiveCustomerNameNumber()]);
    parts_.StatusText.SetText(Text("market.chat.typing"));
    parts_.PriceText.SetText("...");
    // Without a bike on sale, its picture and name keep what they had.
    if (const CarItem* bike = PlayerInformation::Instance().CurrentAds.Car()) {
        parts_.BikeImg.SetPicture(art::BikePortrait(bike->MyType));
        parts_.BikeText.SetText(bike->FarsiName);
    }
}

void TelegramPhoneObject::Refresh() {
    parts_.MyTineLine.Refresh();
    parts_.PriceText.SetText(MathHelper::GetStringWithComma(PlayerInformation::Instance().CurrentAds.Price()));
}

void TelegramPhoneObject::Hide(bool withExitSystem) {
    // Kept until the closing clip ends, when the event passes it on.
    withExitSystem_ = withExitSystem;
    parts_.MyAnimator.SetTrigger("Hide");
}

void TelegramPhoneObject::OnShoedPhone() {
    parts_.StatusText.SetText(Text("market.chat.online"));
    OnShowedPhone.Raise();
}

void TelegramPhoneObject::OnEndAnimation() {
    // Hidden first, so a listener that shows the phone again is not undone.
    GetNode().SetActive(false);
    OnEndAnimationEvent.Raise(withExitSystem_);
}

}  // namespace game
