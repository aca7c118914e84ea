// What a gift code brings: the window on the phone's screen that asks the gift service and then offers the gifts one
// after the other. Collecting one raises `GiftSection::OnCollected`; the open menu grants it.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "foundation/vocabulary.h"
#include "menus/online/gift_reply.h"

namespace engine {
struct WebReply;
}

namespace game::QuorrGames {

/// How the gifts of one category look. `textFormat` is a text key whose "{0}" is the item.
struct RewardCategory {
    int categoryIndex;
    std::string icon;  ///< A picture, or an icon of the font.
    std::string textFormat;
};

/// One gift on screen.
class GiftSection : public Component {
public:
    struct Parts {
        Image& itemImage;
        Label& itemNameText;
        Label& reasonText;
    };
    GiftSection(const Parts& parts, std::span<const RewardCategory> categories);

    /// Shows it. A category without a look keeps the picture and name shown last.
    void Activate(const GiftStruct& gift);
    /// Hides it, and then raises `OnCollected` once.
    void CollectButton_Click();
    void Deactivate() { GetNode().SetActive(false); }

    /// Category and item.
    Event<int, int> OnCollected;

private:
    Parts parts_;
    std::span<const RewardCategory> categories_;
    int catID_ = 0;
    int itemID_ = 0;
};

class GiftsWindow : public Component {
public:
    struct Parts {
        Node& downloadingGameObject;
        Node& errorSectionGameObject;
        Node& noGiftsGameObject;
        Node& closeButtonGameObject;
        Label& errorText;
        GiftSection& giftSection;
    };
    /// Its node is the window.
    explicit GiftsWindow(const Parts& parts);

    /// A stalled service gives up after this long, so that the player is never kept waiting.
    static constexpr float kTimeoutSeconds = 15;
    /// Longer replies are refused.
    static constexpr std::size_t kMostReplyBytes = 64 << 10;

    /// Shows the window, waiting, and sends `code` to the gift service. An earlier code's answer is then ignored.
    void Activate(std::string code);
    /// Hides the window; an answer that is still to come changes nothing.
    void Deactivate();
    void RetryButton_Click() { Activate(code_); }
    void CloseButton_Click() { Deactivate(); }

    /// The message for a failed request's error: no internet, no server, or anything else.
    static std::string GetErrorText(const std::string& error);

    GiftSection& Section() const { return parts_.giftSection; }
    /// The gifts of the last good reply.
    const std::optional<GiftSlots>& Gifts() const { return gifts_; }

private:
    void Update() override;

    void GetGifts();
    void ShowError(const std::string& message);
    void ShowReply(GiftReply reply);
    void ShowGift(std::size_t index);
    void OnCollected();

    Parts parts_;
    std::shared_ptr<const engine::WebReply> request_;
    std::string code_;
    std::size_t currentGiftIndex_ = 0;
    std::optional<GiftSlots> gifts_;
};

}  // namespace game::QuorrGames
