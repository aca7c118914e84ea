/*
 * Reads the sale's settings from its content file, holding MaxPoint to at least 1 and TargetFinger
 * between 0 and 1.
 */
#include "economy/market/sale/sale_settings.h"

#include "foundation/content/content.h"

namespace game {

const SaleSettings& SaleSettings::Shipped() { return Content<SaleSettings, "sale.json">(); }

SaleSettings SaleSettings::Read(const Json& json) {
    return {.StickerPackURL = json["StickerPackURL"],
            .MaxPoint = json["MaxPoint"].AtLeast(1),
            .TargetFinger = json["TargetFinger"].Between(0.f, 1.f)};
}

}  // namespace game
