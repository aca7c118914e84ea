/*
 * Fills one row of the chat with either a sticker or a bubble of words, then places the row. Both
 * helpers set `height_`, which Init uses for the row and the time line reads afterwards to stack
 * the next one.
 */
#include "economy/market/sale/telegram_message.h"

#include "economy/market/sale/sale_settings.h"
#include "engine/ports.h"

namespace game {
namespace {

constexpr float kLineHeight = 23;
constexpr float kLineSpace = 8;
constexpr float kPadding = 40;
constexpr float kStickerHeight = 150;
constexpr float kWidestText = 310;
constexpr float kSideMargin = 24;
constexpr const char* kDefultSticker = "market/sticker_0";

// Lines are 23 + 8 = 31 apart, so the spacing factor is 31 / 23, about 1.35.
constexpr engine::TextStyle kWords = theme::Right(
    {.Size = kLineHeight, .Ink = theme::kNavy, .LineSpacing = (kLineHeight + kLineSpace) / kLineHeight, .Wrap = true});

// Empty text still counts as one line.
int LineCount(Vec2 textSize) { return std::max(1, engine::RoundToInt(textSize.y / (kLineHeight + kLineSpace))); }

}  // namespace

void TelegramMessage::Init(float y, MessageType type, const std::string& text, const std::string& sticker) {
    if (type == MessageType::Sticker) {
        AddSticker(sticker.empty() ? kDefultSticker : sticker);
    } else {
        AddWords(text, type == MessageType::Green);
    }
    // Comes last, since `height_` is 0 until one of the helpers has run.
    GetNode().Get<Rect>().SetPlace(BottomBand(height_, y, kSideMargin));
}

void TelegramMessage::OnStickerClick() { engine::Host().Phone.OpenLink(SaleSettings::Shipped().StickerPackURL); }

void TelegramMessage::AddSticker(const std::string& sticker) {
    height_ = kStickerHeight;
    Node& picture = AddPicture(GetNode(), "Sticker", Inside(anchor::kLeft, {0, 0}, Vec2(height_)), sticker).GetNode();
    theme::MakeTappable(picture).OnClick.Subscribe(*this, OnStickerClick);
}

void TelegramMessage::AddWords(const std::string& text, bool fromPlayer) {
    constexpr float kInset = 18;
    const Color color = fromPlayer ? Rgb(0xA9EBD2) : engine::kWhite;
    Node& bubble = AddRect(GetNode(), "Bubble");
    AddImage(bubble, "Tail", At(fromPlayer ? anchor::kBottomRight : anchor::kBottomLeft, {0, 26}, {18, 18}),
             {.Tint = color, .Radius = 3})
        .GetNode()
        .SetLocalEuler({0, 0, 45});
    AddImage(bubble, "Face", Fill(), {.Tint = color, .Radius = 16});
    Label& words = theme::AddText(bubble, "Words", Fill(kInset, 8, kInset, fromPlayer ? 18 : 8), text, kWords);
    if (fromPlayer) {
        theme::AddIcon(bubble, "Seen", Inside(anchor::kBottomLeft, {12, 4}, {22, 22}), "check-all", theme::kGreen);
    }

    const Vec2 size = words.Measure(kWidestText);
    // Two lines give 31 * 2 + 40 = 102.
    height_ = (kLineHeight + kLineSpace) * static_cast<float>(LineCount(size)) + kPadding;
    // Text 200 wide gets a bubble of 200 + 36 + 1 = 237; the spare unit keeps rounding from
    // wrapping the words once more.
    bubble.Get<Rect>().SetPlace(
        Inside(fromPlayer ? anchor::kRight : anchor::kLeft, {0, 0}, {size.x + 2 * kInset + 1, height_}));
}

}  // namespace game
