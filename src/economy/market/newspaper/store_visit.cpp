/*
 * Shows one used bike for inspection and carries out its purchase. Init copies the offer, puts the
 * bike on the turntable and fills the gauges and texts, with RepairmanAdvice supplying the words.
 * Purchase works on that copy, so it first checks the copy against the present stock, then takes
 * the coins, records the bike, closes the view and reports the index.
 */
#include "economy/market/newspaper/store_visit.h"

#include "art/bikes/bike.h"
#include "art/pictures.h"
#include "economy/coins/payment.h"
#include "economy/garage/part_gauge.h"
#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/widgets/show_things.h"

namespace game {
namespace {

constexpr int kAdviceLineLength = 40;
constexpr int kParked = 4;
/// The second half of a double tap on an advert must not buy the bike.
constexpr float kDeafSeconds = 0.35f;

using Remarks = std::vector<std::string>;

/// One of the remarks that suit the value; none for a good one.
std::string RemarkOn(float value, const Remarks& low, const Remarks& medium) {
    if (value < 33) return Random().Pick(low);
    return value > 33 && value < 66 ? Random().Pick(medium) : std::string();
}

}  // namespace

// The remarks are joined with nothing between them, so any spacing must come from the texts. With
// values 20, 50, 80, 90 and health 70, the first part gets a low remark and the second a medium
// one; the mean is 62, so the verdict is medium.
std::string RepairmanAdvice(const CarItem& bike) {
    const NecessaryInfo& info = NecessaryInfo::Instance();
    std::string advice = RemarkOn(bike.PileValue(), info.PileLowAR, info.PileMediumAR);
    advice += RemarkOn(bike.OilValue(), info.OilLowAR, info.OilMediumAR);
    advice += RemarkOn(bike.TireValue(), info.TireLowAR, info.TireMediumAR);
    advice += RemarkOn(bike.BreakePadValue(), info.BreakePadLowAR, info.BreakePadMediumAR);
    if (bike.CarHealthState() == HealthState::Ruined) advice += Random().Pick(info.BodyLowAR);
    if (bike.CarHealthState() == HealthState::HalfRuined) advice += Random().Pick(info.BodyMediumAR);

    const float mean =
        (bike.PileValue() + bike.OilValue() + bike.BreakePadValue() + bike.TireValue() + bike.Health()) / 5;
    const std::string verdict = RemarkOn(mean, info.AllConsumerLowAR, info.AllConsumerMediumAR);
    // No remark on the mean leads to the high list, so a good bike gets a verdict too.
    return advice + (verdict.empty() ? Random().Pick(info.AllConsumerHighAR) : verdict);
}

void StoreVisit::Init(const CarItem& offer, int id) {
    offer_ = offer;
    id_ = id;
    GetNode().SetActive(true);
    parts_.Controls.Touchable = false;
    // Drops the timer of an earlier Init, which would otherwise end the new deaf time too soon.
    CancelCalls();
    After(kDeafSeconds, [this] { parts_.Controls.Touchable = true; });

    parts_.MyCylandrTransform.DestroyChildren();
    const art::Bike bike = art::BuildBike(parts_.MyCylandrTransform.AddChild("Bike"), offer.MyType);
    bike.BodyAnimator.SetInteger("State", kParked);
    art::ShowHealth(bike, offer.MyType, offer.CarHealthState());

    for (const Gauge& gauge : parts_.ConsumerBars) {
        const float value = offer.PartValue(gauge.Part);
        gauge.Bar->Reset();
        gauge.Bar->SetValue(value);
        theme::SetBarColor(gauge.Bar->MySlider, WearColor(value));
        // Read back from the bar, so it must follow SetValue.
        gauge.Percent->SetText(Text("repair.percent", gauge.Bar->SetedValue()));
    }
    parts_.NameText.SetText(offer.FarsiName);
    parts_.PriceText.SetText(Text("market.visit.price", MathHelper::GetStringWithComma(offer.Price)));
    parts_.BodyText.SetText(Text("market.visit.health." + NameOf(offer.CarHealthState())));
    parts_.AdviseRepairMan.SetText(
        Display(MathHelper::BreakIntoLines(RepairmanAdvice(offer), kAdviceLineLength, false)));
}

void StoreVisit::Purchase() {
    if (!IsOpen()) return;
    if (!IsStillOffered()) {
        Close();
        return SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::CustomMessage, Text("market.visit.gone"),
                                                         Text("market.visit.gone_hint"));
    }
    // When payment fails the view stays open and nothing has changed. The check above comes first
    // so that no coins go for a bike that is gone.
    if (!PayForItem(offer_.Price)) return;

    PlayerInformation& player = PlayerInformation::Instance();
    player.AddSecondHandCar(id_);
    ShowThingsSystem::Instance().Active(art::BikePortrait(offer_.MyType), offer_.FarsiName);
    Close();
    // The index exists only once the bike has been added. offer_ is still valid here, as Close
    // leaves it alone.
    OnPurchased.Raise(player.NumberOfThisCar(offer_.Name));
}

void StoreVisit::Close() {
    parts_.MyCylandrTransform.DestroyChildren();
    GetNode().SetActive(false);
    OnClosed.Raise();
}

bool StoreVisit::IsStillOffered() const {
    // A renewed stock may be shorter or hold another bike at this number, so the range is tested
    // before the name. A negative index means that the player does not own the bike.
    const std::vector<CarItem>& stock = DataBase::Instance().SecondHandCars;
    return id_ < std::ssize(stock) && stock[id_].Name == offer_.Name && !offer_.SecondHandCarSold() &&
           PlayerInformation::Instance().NumberOfThisCar(offer_.Name) < 0;
}

}  // namespace game
