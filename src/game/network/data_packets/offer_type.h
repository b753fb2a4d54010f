/*
 * Names the kinds of shop offer that OfferDbEntry carries as a plain integer.
 */
#pragma once

#include <cstdint>

namespace Vellgard {

// The values travel as numbers and must stay fixed. None of them is 0, the default of OfferType.
enum class OFFER_TYPE : std::int32_t { RewardedAd = 1, CommonCards = 2, RareCards = 3, LegendaryCards = 4 };

}  // namespace Vellgard
