/*
 * Turns the gift service's text into a fixed row of slots. The status line is checked first, and
 * then each gift is read up to its end mark. One faulty gift spoils the whole reply, so the player
 * is never offered just a part of it.
 */
#include "menus/online/gift_reply.h"

#include <optional>

#include "menus/online/text_lines.h"

namespace game::QuorrGames {
namespace {

// Only the beginning counts, so " Done 2" passes as well as "done".
bool IsDone(std::string_view status) { return LowerCase(std::string(Trimmed(status))).starts_with("done"); }

/// The rest of a gift after its category; none when it does not end properly.
std::optional<GiftStruct> ReadGift(int category, TextLines& lines) {
    const auto itemLine = lines.Next();
    const auto item = itemLine ? ParseDecimal(*itemLine) : std::nullopt;
    if (!item) return std::nullopt;

    GiftStruct gift{.CategoryID = category, .ItemID = *item, .isFull = true};
    while (const auto line = lines.Next()) {
        if (line->starts_with("---")) return gift;
        // Blank lines ahead of the reason vanish, because the text is still empty when the next
        // line replaces it. Later lines are joined: "for" and "you" become "for\nyou".
        if (gift.Reason.empty()) {
            gift.Reason = *line;
        } else {
            (gift.Reason += '\n') += *line;
        }
    }
    return std::nullopt;
}

}  // namespace

GiftReply ParseGiftReply(std::string_view body) {
    TextLines lines(body);
    const auto status = lines.Next();
    if (!status || !IsDone(*status)) return {};

    GiftReply reply{.Status = GiftReply::Kind::Gifts};
    // The number of slots bounds the loop, so what follows the tenth gift is not even checked.
    for (GiftStruct& slot : reply.Slots) {
        auto line = lines.Next();
        // Blank lines between gifts are no gifts.
        while (line && Trimmed(*line).empty()) line = lines.Next();
        if (!line) break;

        const std::optional<int> category = ParseDecimal(*line);
        std::optional<GiftStruct> gift = category ? ReadGift(*category, lines) : std::nullopt;
        // This is a fresh reply with empty slots; the gifts already read are discarded.
        if (!gift) return {.Status = GiftReply::Kind::Malformed};
        slot = std::move(*gift);
    }
    return reply;
}

}  // namespace game::QuorrGames
