#pragma once

#include <cstdint>
#include <string>

#include "replication/protocol_token.h"

namespace Vellgard {

// The connect token a client hands the game server: the player's name, the player document's
// id and the room key's one-time token, written in that order.
class PlayerDataToken final : public replication::ProtocolToken {
 public:
  // The name both peers register the token class under.
  static constexpr const char* kClassName = "PlayerDataToken";

  PlayerDataToken() = default;
  PlayerDataToken(std::string username, std::string userID, std::string oneTimeToken);

  void Write(replication::BitWriter& writer) const override;
  void Read(replication::BitReader& reader) override;

  std::string UserID;
  std::string Username;
  std::string OneTimeToken;
  std::int32_t LastPos = 0;
};

}  // namespace Vellgard
