/*
 * Asks the gift service about a code and leads the player through the answer. `Activate` sends the
 * request, and `Update` looks each step whether it is done and then shows an error, an empty
 * result or the first gift. Collecting a gift raises an event that the window itself listens to,
 * and so it moves on to the next slot, until an empty one closes it. `request_` is set only while
 * an answer is awaited.
 */
#include "menus/online/gifts_window.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ports.h"
#include "engine/ui/graphics.h"
#include "foundation/services/service_urls.h"
#include "foundation/text/texts.h"
#include "menus/online/text_lines.h"

namespace game::QuorrGames {

GiftSection::GiftSection(const Parts& parts, std::span<const RewardCategory> categories)
    : parts_(parts), categories_(categories) {}

void GiftSection::Activate(const GiftStruct& gift) {
    catID_ = gift.CategoryID;
    itemID_ = gift.ItemID;
    const auto look = std::ranges::find(categories_, gift.CategoryID, &RewardCategory::categoryIndex);
    if (look != categories_.end()) {
        parts_.itemImage.SetPicture(look->icon);
        parts_.itemNameText.SetText(Text(look->textFormat, itemID_));
    }
    parts_.reasonText.SetText(Display(gift.Reason));
    GetNode().SetActive(true);
}

void GiftSection::CollectButton_Click() {
    // A second press in the same step finds it hidden.
    if (!GetNode().IsActive()) return;
    engine::LogInfo(fmt::format("GiftSection {}:{}", catID_, itemID_));
    // Hiding must come before raising: the window's listener shows the next gift in this same
    // section during the raise, and hiding afterwards would make that gift vanish.
    Deactivate();
    OnCollected.Raise(catID_, itemID_);
}

GiftsWindow::GiftsWindow(const Parts& parts) : parts_(parts) {
    parts_.giftSection.OnCollected.Subscribe(*this, [this](int, int) { OnCollected(); });
}

void GiftsWindow::Activate(std::string code) {
    // The code itself is the player's secret, and stays out of the log.
    engine::LogInfo("Activate");
    GetNode().SetActive(true);
    // The parameter is a copy because `RetryButton_Click` passes `code_` itself; with a reference,
    // the member would be moved into itself.
    code_ = std::move(code);
    parts_.errorSectionGameObject.SetActive(false);
    parts_.noGiftsGameObject.SetActive(false);
    parts_.giftSection.Deactivate();
    parts_.downloadingGameObject.SetActive(true);
    // There is no close button while waiting. `Update` brings it back once the request is done,
    // which the timeout ensures.
    parts_.closeButtonGameObject.SetActive(false);
    GetGifts();
}

void GiftsWindow::GetGifts() {
    // Overwriting `request_` lets go of an earlier request, so its answer is no longer looked at.
    // The code travels in the form field "email".
    request_ = engine::Host().Net.Send({.Url = ServiceUrl("gifts"),
                                        .Form = {{"email", code_}},
                                        .TimeoutSeconds = kTimeoutSeconds,
                                        .MaxBytes = kMostReplyBytes});
}

void GiftsWindow::Deactivate() {
    request_.reset();
    GetNode().SetActive(false);
}

void GiftsWindow::Update() {
    if (!request_ || !request_->IsDone) return;
    // The request is taken out before it is handled, so an answer is shown only once. The local
    // pointer keeps the reply alive meanwhile.
    const std::shared_ptr<const engine::WebReply> reply = std::exchange(request_, nullptr);
    parts_.downloadingGameObject.SetActive(false);
    parts_.closeButtonGameObject.SetActive(true);
    if (!reply->Error.empty()) {
        ShowError(GetErrorText(reply->Error));
    } else {
        ShowReply(ParseGiftReply(reply->Body));
    }
}

// Matches parts of the message in lower case: "Could not resolve host" means no internet,
// "Couldn't connect to server" means no server. The test for "resolve" comes first and wins when
// several parts occur.
std::string GiftsWindow::GetErrorText(const std::string& error) {
    const std::string lower = LowerCase(error);
    const auto has = [&lower](std::string_view part) { return lower.find(part) != lower.npos; };
    if (has("resolve")) return Text("online.gifts.no_internet");
    if (has("couldn't connect") || has("not found") || has("notfound")) return Text("online.gifts.no_server");
    return Text("online.gifts.error");
}

void GiftsWindow::ShowError(const std::string& message) {
    parts_.errorText.SetText(message);
    parts_.errorSectionGameObject.SetActive(true);
}

void GiftsWindow::ShowReply(GiftReply reply) {
    switch (reply.Status) {
        case GiftReply::Kind::Malformed: ShowError(Text("online.gifts.error")); return;
        case GiftReply::Kind::NothingToCollect: parts_.noGiftsGameObject.SetActive(true); return;
        case GiftReply::Kind::Gifts: break;
    }
    // Only a good reply gets here, so after a failure `gifts_` still holds the gifts of the one
    // before.
    gifts_ = std::move(reply.Slots);
    ShowGift(0);
}

// The index may be one past the last slot: after the tenth gift it is 10, and the bounds test must
// come before the array is read. An empty slot at index 0 means that the reply brought nothing;
// further on it means that all is collected.
void GiftsWindow::ShowGift(std::size_t index) {
    currentGiftIndex_ = index;
    if (index < kMostGifts && (*gifts_)[index].isFull) {
        parts_.giftSection.Activate((*gifts_)[index]);
    } else if (index == 0) {
        parts_.noGiftsGameObject.SetActive(true);
    } else {
        Deactivate();
    }
}

void GiftsWindow::OnCollected() {
    if (gifts_) ShowGift(currentGiftIndex_ + 1);
}

}  // namespace game::QuorrGames
