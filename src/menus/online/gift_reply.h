// The gift service's answer to a code, as plain text:
//
//     done            the status; any case, blanks around it; anything else means there is nothing to collect
//     -1              a gift's category
//     500             its item: the amount, for coins
//     for your help   the reason, on any number of lines, or none
//     ---             the end of the gift
//
// docs/services.md describes it for whoever runs the service.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game::QuorrGames {

/// One gift of a reply.
struct GiftStruct {
    int CategoryID = 0;
    int ItemID = 0;
    std::string Reason;   ///< Ordinary text, lines joined by "\n".
    bool isFull = false;  ///< False in an empty slot.
};

/// A reply holds at most this many gifts; more are left unread.
inline constexpr std::size_t kMostGifts = 10;
using GiftSlots = std::array<GiftStruct, kMostGifts>;

struct GiftReply {
    enum class Kind {
        NothingToCollect,  ///< The status is not "done".
        Gifts,             ///< `Slots` holds them from the first on, possibly none.
        Malformed,         ///< A number that is none, or a gift without its end.
    };
    Kind Status = Kind::NothingToCollect;
    GiftSlots Slots;
};

/// Never throws, for any bytes.
GiftReply ParseGiftReply(std::string_view body);

}  // namespace game::QuorrGames
