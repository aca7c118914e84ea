/*
 * Opens, prints and puts away the classifieds page. `Open` activates the node, which leads to
 * `OnEnable` and fresh adverts, and then starts the animation. `Hide` only starts the way out;
 * `Deactive` switches the node off, and `OnDisable` destroys the adverts.
 */
#include "economy/market/newspaper/rozname.h"

#include "economy/market/newspaper/agahi_button.h"
#include "engine/audio/audio.h"
#include "foundation/data/data_base.h"
#include "foundation/services/persian_time.h"

namespace game {

Rozname::Rozname(const Parts& parts) : parts_(parts), adverts_(AddRect(parts.Page, "Adverts")) {
    DataBase::Instance().OnSecondHandCarsRenewed.Subscribe(*this, [this] {
        // A closed paper can skip the renewal, since `OnEnable` prints the current stock anyway.
        if (IsLive()) PrintAdverts();
    });
}

void Rozname::Open() {
    GetNode().SetActive(true);
    parts_.MyAnimator.SetInteger("Random", Random().Int(0, 2));
    parts_.MyAnimator.SetBool("Show", true);
    engine::PlaySound("effects/paper");
}

void Rozname::Hide() { parts_.MyAnimator.SetBool("Show", false); }

void Rozname::Deactive() { GetNode().SetActive(false); }

Vec2 Rozname::AdvertPosition(int index) {
    const int row = index / 2;
    // Even numbers go to the right column and odd ones to the left: index 3 is in row 1, at -152
    // and -106 - 244 = -350. The columns are 324 apart, which leaves 17 between adverts 307 wide.
    return {index % 2 == 0 ? 172 : -152, -106 - kRowPitch * static_cast<float>(row)};
}

void Rozname::OnEnable() {
    Label& date = parts_.DateText;
    // The returned line is shown at once, and the callback replaces it if another one arrives.
    date.SetText(PersianTime::GetTime(*this, [&date](const std::string& line) { date.SetText(line); }));
    PrintAdverts();
    parts_.Scroll.SetProgress(0);
}

void Rozname::OnDisable() { adverts_.DestroyChildren(); }

void Rozname::PrintAdverts() {
    adverts_.DestroyChildren();
    for (int id = 0; id < std::ssize(DataBase::Instance().SecondHandCars); ++id) {
        AgahiButton& advert =
            AddAgahiButton(adverts_, "Advert" + std::to_string(id), At(anchor::kTop, AdvertPosition(id), kAdvertSize));
        advert.Init(id);
        advert.OnChosen.Subscribe(*this, [this](int chosen) { OnAgahiClick.Raise(chosen); });
    }
}

}  // namespace game
