#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/data/menu_kinds.h"

namespace game {

struct CarItem;

/// One line of the sale chat.
struct TelegramMessageData {
    MessageType Type = MessageType::Green;
    std::string Message;    ///< In display form.
    int StickerNumber = 0;  ///< A valid position in `DataBase::TelegramSticker`.
};

/// The one advert of an owned bike: its present buyer, the haggling so far and the chat. All of it is stored.
class AdsedDetail {
public:
    enum class CustomerState { Choone, Agree, No };

    std::string CarName() const;
    void SetCarName(const std::string& name);
    /// The owned bike of that name, or null.
    const CarItem* Car() const;

    CustomerState CurrentCustomer() const;
    void SetCurrentCustomer(CustomerState state);
    /// How often the chat with this buyer was shown.
    int CountShowed() const;
    void SetCountShowed(int count);

    /// Shares of the bike's resale value: the buyer pays up to the ratio, walks away above ratio + offset, and last
    /// offered `LastRatio`.
    float CusomerOffsetBuying() const;
    float CusomerRatioBuying() const;
    float LastRatio() const;
    void SetLastRatio(float ratio);
    int FirstPrice() const;
    int Price() const;
    void SetPrice(int price);

    /// The buyer answers `EndTimeLength` seconds after `SetedTime` (in `DeviceSeconds`); at once when it is -1.
    std::int64_t EndTimeLength() const;
    void SetEndTimeLength(std::int64_t seconds);
    std::int64_t SetedTime() const;
    void SetSetedTime(std::int64_t seconds);
    /// After the clock was set back the wait starts again from now, rather than lasting until the clock has caught up.
    void RestartWaitFromFuture();

    /// Oldest first.
    std::vector<TelegramMessageData> MessageData() const;
    int CountMessage() const;
    void AddMessage(MessageType type, const std::string& text, int stickerNumber = 0);
    void ClearMessages();

    /// Draws a new buyer with a first offer, an empty chat and a delay. Does nothing without the bike.
    void RefreshCurrentAds();
    /// Draws the buyer's next delay, which is shorter while `bargaining`.
    void RandomTime(bool bargaining);
};

}  // namespace game
