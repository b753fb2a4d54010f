/*
 * Shows a failure on the loading overlay; its button only hides the overlay and starts no new
 * attempt.
 */
#include "game/network/client/match_entry_failure.h"

#include "game/services/i_loading_overlay.h"

namespace Vellgard {

void ShowMatchEntryFailure(const std::string& text) {
  LoadingOverlay::Get().Show(text, "Retry", [] { LoadingOverlay::Get().Hide(); });
}

}  // namespace Vellgard
