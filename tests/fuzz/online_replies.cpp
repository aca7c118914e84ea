// A libFuzzer target for what the maker's services may send: the gift reply, the promotion feed and the older list,
// with the shaping of the texts that they carry. scripts/fuzz builds and runs it; the corpus beside it is replayed by
// the ordinary tests. The first byte chooses the parser.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/services/cache_name.h"
#include "foundation/text/texts.h"
#include "menus/online/game_list.h"
#include "menus/online/gift_reply.h"
#include "menus/online/promotion_feed.h"

namespace {

/// A cached picture must stay in its folder, whatever its address.
void CheckCacheName(const std::string& url) {
    const std::string name = game::CacheFileName(url);
    if (name.empty() || name.front() == '.' || name.find_first_of("/\\") != std::string::npos) __builtin_trap();
}

void Parse(std::string_view bytes) {
    if (bytes.empty()) return;
    const char parser = bytes.front();
    bytes.remove_prefix(1);
    switch (parser % 3) {
        case 0:
            for (const auto& gift : game::QuorrGames::ParseGiftReply(bytes).Slots) game::Display(gift.Reason);
            break;
        case 1:
            if (const auto feed = game::PelkoPT::ParseFeed(bytes, "ir.drovane.taxi")) {
                for (const bool top : {false, true}) CheckCacheName(feed->banner.getImageUrl(false, top));
                game::Display(feed->banner.bannerDesc);
                game::Display(feed->banner.buttonText);
                for (const auto& item : feed->games) {
                    CheckCacheName(item.imageUrl);
                    game::Display(item.gameTitle + item.buttonText);
                }
            }
            break;
        default:
            for (const auto& item : game::QuorrGames::ParseGameList(bytes)) {
                CheckCacheName(item.imageUrl);
                game::Display(item.buttonText);
            }
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Parse({reinterpret_cast<const char*>(data), size});
    return 0;
}
