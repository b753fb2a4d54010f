#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/network/game_server/game_server_command_code.h"

namespace Vellgard {

// Reads the game server's command-channel payloads and hands them to the match and its
// interface. Main thread only.
class ClientGSCommandHandler {
 public:
  ClientGSCommandHandler() = delete;

  // A payload that cannot be read is logged and dropped; nothing is thrown.
  static void ProcessCommand(GameServerCommandCode code, const std::vector<std::uint8_t>& data);

  static void ProcessUnveilCollectables(const std::vector<std::uint8_t>& data);
  static void ProcessSendDeathSummary(const std::vector<std::uint8_t>& data);
  static void ProcessSendGameLog(const std::vector<std::uint8_t>& data);

  // Hooks for a payload cipher; the payloads travel in the clear for now.
  static std::vector<std::uint8_t> DecryptData(const std::vector<std::uint8_t>& data, const std::string& key);
  static std::vector<std::uint8_t> EncryptData(const std::vector<std::uint8_t>& data, const std::string& key);
};

}  // namespace Vellgard
