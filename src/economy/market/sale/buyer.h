#pragma once

#include "foundation/data/sale_advert.h"

namespace game {

/// The buyer's one move of a contact: his first offer, or his answer to the price on the table. It leaves his state,
/// the price and his message in `sale`, whose bike must be there.
void MakeBuyersMove(AdsedDetail& sale);

}  // namespace game
