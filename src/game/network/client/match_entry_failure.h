#pragma once

#include <string>

namespace Vellgard {

// Ends a failed way into a match: the overlay shows the failure with a "Retry" button that
// closes it, which leaves the player in the menu.
void ShowMatchEntryFailure(const std::string& text);

}  // namespace Vellgard
