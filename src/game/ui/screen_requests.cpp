/*
 * Reaches the player document through the account singleton and reports failures to both the log
 * and the player.
 */
#include "game/ui/screen_requests.h"

#include "base/slog/log.h"
#include "game/network/player_account.h"
#include "game/ui/pop_up_message.h"

namespace Vellgard {

// Also null without an account object; the raw pointer does not keep the document alive.
PlayerDbEntry* ScreenRequests::Player() {
  const auto account = PlayerAccount::Instance();
  return account != nullptr ? account->PlayerData().get() : nullptr;
}

void ScreenRequests::ShowFailure(std::string_view what, const std::string& text) {
  Log::Error(what, LogCategory::NETWORK_DATA);
  Log::Error("Error: '" + text + "'", LogCategory::NETWORK_DATA);
  if (const auto popUp = PopUpMessage::Instance()) popUp->SetNShow(text);
}

}  // namespace Vellgard
