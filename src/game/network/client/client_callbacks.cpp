/*
 * Reacts to changes of the match connection and forwards game server commands with their binary
 * data. A lost connection offers a retry only while the account still counts as in a game and no
 * death screen is showing.
 */
#include "game/network/client/client_callbacks.h"

#include "base/slog/log.h"
#include "engine/console.h"
#include "game/network/game_server/client_gs_command_handler.h"
#include "game/network/player_account.h"
#include "game/services/i_client_screens.h"
#include "game/services/i_loading_overlay.h"

namespace Vellgard {

void ClientCallbacks::Connected(replication::Connection&) { engine::Console::Info("Session connected!"); }

void ClientCallbacks::ConnectFailed(const replication::Endpoint&, const replication::ProtocolToken*) {
  Log::Error("Connect failed");
  engine::Console::Info("Unable to connect to a session");
}

void ClientCallbacks::Disconnected(replication::Connection&) {
  // The death screen is checked first, so the retry overlay does not cover it when the connection
  // ends after a death.
  if (ClientScreens::Get().DeathScreenVisible()) {
    Log::Info("Disconnected but already in dying manager.");
    return;
  }
  // Leaving clears the flag before it disconnects, so a left match shows nothing.
  auto* account = PlayerAccount::Instance().Get();
  if (account == nullptr || !account->IsInGame()) return;
  LoadingOverlay::Get().Show("Disconnected from GS", "Retry", [] {
    // Looked up again when the button is pressed, since the account found at the disconnect may be
    // gone by then.
    if (auto* current = PlayerAccount::Instance().Get()) current->RestartGame();
  });
}

void ClientCallbacks::OnEvent(GameServerCommandEvent& evnt) {
  ClientGSCommandHandler::ProcessCommand(static_cast<GameServerCommandCode>(evnt.MessageCode()),
                                         evnt.BinaryData);
}

}  // namespace Vellgard
