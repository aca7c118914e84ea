/*
 * Decides the buyer's move from the sale's stored figures. The first contact only greets and
 * quotes the price already set; later ones judge the price on the table and then bargain, agree or
 * refuse. Ratios are shares of the bike's computed value.
 */
#include "economy/market/sale/buyer.h"

#include "foundation/data/data_base.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

using CustomerState = AdsedDetail::CustomerState;

/// A buyer whose last offer was closer than this to his limit has nothing more to give.
constexpr float kLeastRoom = 0.05f;

// With ratio 0.8, offset 0.1 and value 1000, a price of 950 is refused and 780 accepted. At 850 he
// bargains, unless his last ratio was above 0.75.
CustomerState Judge(const AdsedDetail& sale, float value) {
    const float ratio = sale.CusomerRatioBuying();
    const auto price = static_cast<float>(sale.Price());
    if (price > (ratio + sale.CusomerOffsetBuying()) * value) return CustomerState::No;
    if (price <= ratio * value) return CustomerState::Agree;
    return ratio - sale.LastRatio() < kLeastRoom ? CustomerState::No : CustomerState::Choone;
}

}  // namespace

void MakeBuyersMove(AdsedDetail& sale) {
    const DataBase& catalogue = DataBase::Instance();
    const CarItem& bike = *sale.Car();
    const auto price = [&sale] { return MathHelper::GetStringWithComma(sale.Price()); };

    if (sale.CountShowed() == 1) {
        const std::string& greeting = Random().Pick(catalogue.CustomerFirstMessage);
        sale.AddMessage(MessageType::White, FillPlaceholders(greeting, {bike.FarsiName, price()}),
                        Random().Index(catalogue.TelegramSticker));
        return sale.SetCurrentCustomer(CustomerState::Choone);
    }

    const auto value = static_cast<float>(bike.CalcuteSecondCarPrice());
    sale.SetCurrentCustomer(Judge(sale, value));
    switch (sale.CurrentCustomer()) {
        case CustomerState::Choone:
            // Drawn between his last ratio and his limit, so his offers do not fall: from 0.6 with
            // limit 0.8 he may go to 0.7, which is 700 for a value of 1000.
            sale.SetLastRatio(Random().Range(sale.LastRatio(), sale.CusomerRatioBuying()));
            sale.SetPrice(engine::RoundToInt(sale.LastRatio() * value));
            return sale.AddMessage(MessageType::White,
                                   FillPlaceholders(Random().Pick(catalogue.CustomerBargainMessage), {price()}));
        case CustomerState::Agree:
            return sale.AddMessage(MessageType::White, Random().Pick(catalogue.CustomerAgreementMessege));
        case CustomerState::No:
            return sale.AddMessage(MessageType::White, Random().Pick(catalogue.CustomerOppositionMesssage));
    }
}

}  // namespace game
