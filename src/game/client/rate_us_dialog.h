#pragma once

#include <functional>
#include <memory>

#include "game/client/rate_us.h"
#include "game/network/root_master_server/i_root_connection.h"

namespace Vellgard {

// A new rating dialog on its own canvas, below the shared panels so that the saving overlay
// and the toasts show over it. It saves over `connection` and opens the store's rating page
// with `openRatingPage`.
RateUs& BuildRateUsDialog(std::shared_ptr<IRootConnection> connection, std::function<void()> openRatingPage);

}  // namespace Vellgard
