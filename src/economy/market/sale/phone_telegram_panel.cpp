/*
 * Runs one contact with a buyer as a chain of events. Open shows the phone, the shown phone
 * triggers the buyer's move, and a second later the buttons that fit his state appear. Each answer
 * ends in hiding the phone, which closes the panel or makes way for the signature. Everything said
 * and agreed is kept in the current advert, so a counter offer is judged at the next contact.
 */
#include "economy/market/sale/phone_telegram_panel.h"

#include "economy/market/sale/buyer.h"
#include "economy/market/sale/signature.h"
#include "economy/market/sale/telegram_buttons.h"
#include "economy/market/sale/telegram_phone_object.h"
#include "engine/audio/audio.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/number_chooser.h"

namespace game {
namespace {

using CustomerState = AdsedDetail::CustomerState;

constexpr int kHighestCounterOffer = 99999;

AdsedDetail& Sale() { return PlayerInformation::Instance().CurrentAds; }

}  // namespace

PhoneTelegramPanel::PhoneTelegramPanel(const Parts& parts) : parts_(parts) {
    parts_.MyPhoneObject.OnShowedPhone.Subscribe(*this, &PhoneTelegramPanel::OnShowedPhone);
    // The flag is false when the phone makes way for the signature; the panel must then stay
    // active until the signing is finished.
    parts_.MyPhoneObject.OnEndAnimationEvent.Subscribe(*this, [this](bool withExitSystem) {
        if (withExitSystem) OnEndWork();
    });
    parts_.MyQuestionButtons.OnClickButtons.Subscribe(*this, &PhoneTelegramPanel::OnAnswer);
    parts_.OkButtons.OnClickButtons.Subscribe(*this, &PhoneTelegramPanel::OnOk);
    parts_.MyChoone.OnOkClick.Subscribe(*this, &PhoneTelegramPanel::OnPriceChosen);
    parts_.MySignature.OnFinishSignature.Subscribe(*this, [this] {
        Sell();
        OnEndWork();
    });
}

void PhoneTelegramPanel::Open() {
    if (GetNode().IsActive()) return;
    if (!PlayerInformation::Instance().Adveritised()) return OnExit.Raise();
    // Counted before the phone appears, because MakeBuyersMove knows the first contact by a count
    // of 1.
    Sale().SetCountShowed(Sale().CountShowed() + 1);
    GetNode().SetActive(true);
    parts_.MyPhoneObject.GetNode().SetActive(true);
}

void PhoneTelegramPanel::OnShowedPhone() {
    // Runs a second later, so it sees the state that the move below has set. After a refusal it
    // shows no buttons.
    After(1, [this] { NextMove(); });
    MakeBuyersMove(Sale());
    parts_.MyPhoneObject.Shake();
    parts_.MyPhoneObject.Refresh();
    if (Sale().CurrentCustomer() == CustomerState::No) StartRoutine(WaitForRefreshCurrentAds(2));
}

void PhoneTelegramPanel::NextMove() {
    if (Sale().CurrentCustomer() == CustomerState::Choone) parts_.MyQuestionButtons.Show();
    if (Sale().CurrentCustomer() == CustomerState::Agree) parts_.OkButtons.Show();
}

void PhoneTelegramPanel::OnAnswer(int question) {
    // A counter offer must exceed the present price: 5000 gives 5001 as the least. The inner limit
    // keeps the least from passing the highest, so 120000 gives 99999 for both.
    const int least = std::min(Sale().Price(), kHighestCounterOffer - 1) + 1;
    switch (question) {
        case kAccept: return StartRoutine(Accept());
        case kCounterOffer: return ShoowChoone(least, kHighestCounterOffer, least);
        case kRefuse:
            Say(DataBase::Instance().PlayerOppositionMesssage);
            return StartRoutine(WaitForRefreshCurrentAds(2.5f));
    }
}

void PhoneTelegramPanel::OnOk(int ok) {
    if (ok == kSign) parts_.MySignature.GetNode().SetActive(true);
    parts_.MyPhoneObject.Hide(ok != kSign);
}

void PhoneTelegramPanel::ShoowChoone(int min, int max, int defult) {
    parts_.MyChoone.Init(min, max, defult);
    parts_.MyChoone.MyAnimator.SetBool("Show", true);
}

void PhoneTelegramPanel::OnPriceChosen(int price) {
    Animator& chooser = parts_.MyChoone.MyAnimator;
    // The flag doubles as a latch: a second confirmation while the dialog closes is ignored.
    if (!chooser.GetBool("Show")) return;
    chooser.SetBool("Show", false);
    StartRoutine(CounterOffer(price));
}

// Nothing is sold yet. This leads to the same buttons as the buyer's own agreement, and the coins
// come with the signature.
Routine PhoneTelegramPanel::Accept() {
    co_await engine::NextStep();
    Say(DataBase::Instance().PlayerAgreementMessage);
    co_await Seconds(0.5f);
    parts_.OkButtons.Show();
}

Routine PhoneTelegramPanel::CounterOffer(int price) {
    Sale().RandomTime(true);
    co_await Seconds(0.4f);
    // Set before speaking, since Say puts the sale's current price into the message.
    Sale().SetPrice(price);
    Say(DataBase::Instance().PlayerBargainMessage);
    co_await Seconds(5);
    parts_.MyPhoneObject.Hide(true);
}

Routine PhoneTelegramPanel::WaitForRefreshCurrentAds(float seconds) {
    co_await Seconds(seconds);
    Sale().RefreshCurrentAds();
    parts_.MyPhoneObject.Hide(true);
}

void PhoneTelegramPanel::Say(const std::vector<std::string>& variants) {
    Sale().AddMessage(MessageType::Green,
                      FillPlaceholders(Random().Pick(variants), {MathHelper::GetStringWithComma(Sale().Price())}));
    parts_.MyPhoneObject.Refresh();
    engine::PlaySound("effects/message_sent");
}

void PhoneTelegramPanel::Sell() {
    PlayerInformation& player = PlayerInformation::Instance();
    // The cleared flag keeps a repeated call from paying twice. The price is read after that, so
    // clearing the flag must leave the current advert intact.
    if (!player.Adveritised()) return;
    player.RemoveCar(Sale().CarName());
    player.SetAdveritised(false);
    MainManager::Instance().EarnCoin(Sale().Price());
}

void PhoneTelegramPanel::OnEndWork() {
    // Inactive before the event, since Open ignores a panel that is still active.
    GetNode().SetActive(false);
    OnExit.Raise();
}

}  // namespace game
