/*
 * Prints one used bike's offer into an advert and reports when it is tapped. `Init` ties the
 * advert to an offer, mixes its data with randomly chosen words and shows whether it was sold or
 * visited. `OnClick` then relies on that id to record the visit.
 */
#include "economy/market/newspaper/agahi_button.h"

#include "art/pictures.h"
#include "economy/market/newspaper/newspaper_description.h"
#include "foundation/data/data_base.h"
#include "foundation/data/necessary_info.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/strings.h"
#include "foundation/text/texts.h"

namespace game {

AgahiButton::AgahiButton(const Parts& parts) : parts_(parts) {
    parts_.MyButton.OnClick.Subscribe(*this, &AgahiButton::OnClick);
}

void AgahiButton::Init(int id) {
    id_ = id;
    const CarItem& offer = DataBase::Instance().SecondHandCars.at(id);

    // The random number is the tangent of half the angle, so the circle turns between about -33
    // and 23 degrees.
    parts_.ZirDayere.SetLocalEuler({0, 0, glm::degrees(2 * std::atan(Random().Range(-0.3f, 0.2f)))});
    const std::string& headline = Random().Pick(NecessaryInfo::Instance().AgahiDetailsClass).Title;
    // Each "*" in a headline stands for the bike's name.
    parts_.TitleText.SetText(ReplaceAll(headline, "*", offer.FarsiName));
    parts_.DescriptionText.SetText(NewspaperDescription::Shipped().GetDescription());
    parts_.PriceText.SetText(Text("market.advert.price", MathHelper::GetStringWithComma(offer.Price)));
    parts_.Photo.SetPicture(art::BikePortrait(offer.MyType));

    parts_.MyButton.Interactable = !offer.SecondHandCarSold();
    parts_.MyLock.SetActive(offer.SecondHandCarSold());
    parts_.MyDayere.SetActive(offer.SecondHandCarVisit());
}

void AgahiButton::OnClick() {
    parts_.MyDayere.SetActive(true);
    // The visit is kept with the offer, so the circle is there again when the advert is next
    // printed.
    DataBase::Instance().SecondHandCars.at(id_).SetSecondHandCarVisit(true);
    OnChosen.Raise(id_);
}

}  // namespace game
