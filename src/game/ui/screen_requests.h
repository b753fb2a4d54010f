#pragma once

#include <string>
#include <string_view>

#include "game/network/data_packets/player_db_entry.h"

namespace Vellgard {

// What the menu screens share around their root requests: the player document they
// change, and how a failed request is reported.
struct ScreenRequests {
  // The held document; null before the first login.
  static PlayerDbEntry* Player();
  // Logs what failed and the server's text (as the error "Error: '<text>'") and shows the
  // text in the message popup.
  static void ShowFailure(std::string_view what, const std::string& text);
};

}  // namespace Vellgard
