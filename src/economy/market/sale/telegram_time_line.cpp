/*
 * Draws the stored chat as a column of bubbles and rebuilds it whole on each Refresh.
 * `drawnMessages_` remembers how many were there last time, which tells old messages from new.
 */
#include "economy/market/sale/telegram_time_line.h"

#include "economy/market/sale/telegram_message.h"
#include "foundation/data/data_base.h"
#include "foundation/data/player_information.h"

namespace game {
namespace {

constexpr float kMessageDistance = 10;
constexpr float kLeastHeight = 299;

}  // namespace

TelegramTimeLine::TelegramTimeLine()
    : content_(AddRect(GetNode(), "Messages", TopBand(kLeastHeight)).Get<Rect>()),
      scroll_(GetNode().Add<engine::ScrollView>(content_, engine::ScrollView::Axis::Vertical)) {}

void TelegramTimeLine::OnEnable() {
    // Counts the stored messages as already drawn, so that opening the chat animates none of them.
    drawnMessages_ = PlayerInformation::Instance().CurrentAds.CountMessage();
    Refresh();
}

void TelegramTimeLine::Refresh() {
    content_.GetNode().DestroyChildren();
    const std::vector<TelegramMessageData> messages = PlayerInformation::Instance().CurrentAds.MessageData();

    float stacked = 0;
    // Runs from the newest to the oldest, since places are measured from the bottom. If the newest
    // bubble is 71 high, it stands at 20 and the next at 10 + 71 + 20 = 101.
    for (int index = static_cast<int>(messages.size()) - 1; index >= 0; --index) {
        const TelegramMessageData& message = messages[index];
        Node& row = AddRect(content_.GetNode(), "Message");
        auto& bubble = row.Add<TelegramMessage>();
        bubble.Init(stacked + 2 * kMessageDistance, message.Type, message.Message,
                    DataBase::Instance().TelegramSticker[message.StickerNumber]);
        if (index >= drawnMessages_) engine::AddEntrance(row, {.SlideFrom = {0, -30}, .Pops = &row});
        stacked += kMessageDistance + bubble.Height();
    }

    drawnMessages_ = static_cast<int>(messages.size());
    content_.Size.y = std::max(kLeastHeight, stacked + 2 * kMessageDistance);
    scroll_.SetProgress(1);
}

}  // namespace game
