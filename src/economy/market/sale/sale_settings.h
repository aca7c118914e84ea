#pragma once

#include <string>

namespace game {

class Json;

/// From `content/sale.json`.
struct SaleSettings {
    std::string StickerPackURL;  ///< Opened by a press on a sticker.
    int MaxPoint;                ///< A signature needs so many points; the pen leaves one in each step.
    float TargetFinger;          ///< A fingerprint must be darker than this, from 0 to 1.

    static const SaleSettings& Shipped();
    static SaleSettings Read(const Json& json);
};

}  // namespace game
