/*
 * Keeps the one sale advert in `PlayerData` and draws its random parts. The methods work on the
 * store directly, so a setter's change shows in the next read. `RefreshCurrentAds` starts a new
 * buyer: it draws two shares, derives the first offer from them, empties the chat and has
 * `RandomTime` set the wait for an answer. Both need `CarName` to name an owned bike and otherwise
 * leave the stored state as it was. Several getters bound or replace damaged values on reading,
 * while the setters store what they are given.
 */
#include "foundation/data/sale_advert.h"

#include <fmt/format.h>

#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/player_information.h"
#include "foundation/services/calendar.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

/// Far more lines than any haggling takes; a stored count beyond it is damage.
constexpr std::size_t kMostMessages = 1000;

std::string LineKey(int line, std::string_view field) { return fmt::format("MessageDataTelegram{}{}", line, field); }

float StoredShare(std::string_view key) { return engine::Clamp01(PlayerData::GetFloat(key)); }

}  // namespace

std::string AdsedDetail::CarName() const { return PlayerData::GetString("CurrentAds-carname"); }

void AdsedDetail::SetCarName(const std::string& name) { PlayerData::SetString("CurrentAds-carname", name); }

// The pointer leads into the list of `PlayerInformation`, so it ends as soon as a bike is added or
// removed; fetch it anew rather than keep it.
const CarItem* AdsedDetail::Car() const {
    const PlayerInformation& player = PlayerInformation::Instance();
    const int index = player.NumberOfThisCar(CarName());
    return index < 0 ? nullptr : &player.PlayerCar()[index];
}

// The state is stored by name, and a text that names no state reads as `No`.
AdsedDetail::CustomerState AdsedDetail::CurrentCustomer() const {
    return ParseEnum<CustomerState>(PlayerData::GetString("CurrentAds-CurrentCustomer")).value_or(CustomerState::No);
}

void AdsedDetail::SetCurrentCustomer(CustomerState state) {
    PlayerData::SetString("CurrentAds-CurrentCustomer", NameOf(state));
}

int AdsedDetail::CountShowed() const { return PlayerData::GetIndex("AdsedDetailCountShowed", kMostMessages); }

void AdsedDetail::SetCountShowed(int count) { PlayerData::SetInt("AdsedDetailCountShowed", count); }

float AdsedDetail::CusomerOffsetBuying() const { return StoredShare("CurrentAds-CusomerOffsetBuying"); }

float AdsedDetail::CusomerRatioBuying() const { return StoredShare("CurrentAds-CusomerRatioBuying"); }

float AdsedDetail::LastRatio() const { return StoredShare("CurrentAds-LastRatio"); }

void AdsedDetail::SetLastRatio(float ratio) { PlayerData::SetFloat("CurrentAds-LastRatio", ratio); }

int AdsedDetail::FirstPrice() const { return std::max(PlayerData::GetInt("CurrentAds-FristPrice"), 0); }

int AdsedDetail::Price() const { return std::max(PlayerData::GetInt("CurrentAds-Price"), 0); }

void AdsedDetail::SetPrice(int price) { PlayerData::SetInt("CurrentAds-Price", price); }

std::int64_t AdsedDetail::EndTimeLength() const { return PlayerData::GetLong("CurrentAds-EndTimeLength"); }

void AdsedDetail::SetEndTimeLength(std::int64_t seconds) { PlayerData::SetLong("CurrentAds-EndTimeLength", seconds); }

std::int64_t AdsedDetail::SetedTime() const { return PlayerData::GetLong("CurrentAds-SetedTime"); }

void AdsedDetail::SetSetedTime(std::int64_t seconds) { PlayerData::SetLong("CurrentAds-SetedTime", seconds); }

void AdsedDetail::RestartWaitFromFuture() {
    if (SetedTime() > DeviceSeconds()) SetSetedTime(DeviceSeconds());
}

int AdsedDetail::CountMessage() const { return PlayerData::GetIndex("CurrentAds-CountMessage", kMostMessages); }

std::vector<TelegramMessageData> AdsedDetail::MessageData() const {
    const std::size_t stickers = DataBase::Instance().TelegramSticker.size();
    std::vector<TelegramMessageData> lines;
    for (int i = 0; i < CountMessage(); ++i) {
        lines.push_back(
            {ParseEnum<MessageType>(PlayerData::GetString(LineKey(i, "-Type"))).value_or(MessageType::Green),
             PlayerData::GetString(LineKey(i, "-Message")),
             PlayerData::GetIndex(LineKey(i, "StickerNumber"), stickers)});
    }
    return lines;
}

// The count goes up last, so a line is counted only once its three fields are stored.
void AdsedDetail::AddMessage(MessageType type, const std::string& text, int stickerNumber) {
    const int line = CountMessage();
    PlayerData::SetString(LineKey(line, "-Message"), text);
    PlayerData::SetInt(LineKey(line, "StickerNumber"), stickerNumber);
    PlayerData::SetString(LineKey(line, "-Type"), NameOf(type));
    PlayerData::SetInt("CurrentAds-CountMessage", line + 1);
}

void AdsedDetail::ClearMessages() { PlayerData::SetInt("CurrentAds-CountMessage", 0); }

void AdsedDetail::RefreshCurrentAds() {
    const CarItem* car = Car();
    if (!car) return;
    SetCurrentCustomer(CustomerState::Choone);
    SetCountShowed(0);

    // The ratio is drawn at least 0.05 above the offset, so the first offer is 5 to 10 percent of
    // the resale value. With offset 0.06, ratio 0.13 and a bike worth 100000, the buyer opens at
    // 7000.
    const float offset = Random().Range(0.05f, 0.1f);
    const float ratio = Random().Range(offset + 0.05f, 0.15f);
    const int firstPrice = engine::RoundToInt((ratio - offset) * static_cast<float>(car->CalcuteSecondCarPrice()));
    PlayerData::SetFloat("CurrentAds-CusomerOffsetBuying", offset);
    PlayerData::SetFloat("CurrentAds-CusomerRatioBuying", ratio);
    PlayerData::SetInt("CurrentAds-FristPrice", firstPrice);
    SetLastRatio(ratio - offset);
    SetPrice(firstPrice);

    DataBase& catalogue = DataBase::Instance();
    catalogue.SetActiveCustomer(Random().Index(catalogue.CustomerPhotos));
    ClearMessages();
    RandomTime(false);
}

void AdsedDetail::RandomTime(bool bargaining) {
    const CarItem* car = Car();
    if (!car) return;
    const DataBase& catalogue = DataBase::Instance();
    const int health = static_cast<int>(car->Health());
    for (const auto& band : catalogue.ResponseAdTimeInfoList) {
        // Health has lost its fraction here, so 70.9 counts as 70 and cannot fall between a band
        // that ends at 70 and one that begins at 71. The first band that fits decides.
        if (health < band.MinHealth || health > band.MaxHelth) continue;
        const bool atOnce = band.PossibilityNotSelling && Random().Value() <= band.NotSellingChance;
        SetEndTimeLength(atOnce ? -1 : Random().Int(band.MinTime, band.MaxTime));
        SetSetedTime(DeviceSeconds());
        break;
    }
    if (bargaining) {
        // With a ratio of 0.5, a wait of 60 becomes 30, and -1 becomes 0 because the cast cuts off
        // the fraction.
        SetEndTimeLength(static_cast<std::int64_t>(catalogue.ChooneTimeRatio * static_cast<float>(EndTimeLength())));
    }
}

}  // namespace game
