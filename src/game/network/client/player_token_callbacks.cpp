/*
 * Registers the connect token's class when a runtime starts, and turns a refused connection into a
 * log entry and the failure overlay.
 */
#include "game/network/client/player_token_callbacks.h"

#include "base/slog/log.h"
#include "game/network/client/match_entry_failure.h"
#include "replication/runtime.h"
#include "schema/player_data_token.h"

namespace Vellgard {

void PlayerTokenCallbacks::StartBegin() {
  // Registration is skipped when no runtime is current. The refusal's own reason is not shown to
  // the player.
  if (auto* runtime = replication::Runtime::Current()) {
    runtime->RegisterTokenClass<PlayerDataToken>(PlayerDataToken::kClassName);
  }
}

void PlayerTokenCallbacks::ConnectRefused(const replication::Endpoint&, const replication::ProtocolToken*,
                                          const std::string&) {
  Log::Error("Connection refused");
  ShowMatchEntryFailure("Connection refused by game server");
}

}  // namespace Vellgard
