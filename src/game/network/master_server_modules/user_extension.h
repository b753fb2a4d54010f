#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tessel/zull/modules/authentication/i_user_extension.h"

namespace Vellgard {
class PlayerDbEntry;
}

namespace Tessel::MasterServer {

// The master's record of a logged-in player or game server. Held by the peer, so it keeps
// the peer weakly.
class UserExtension final : public IUserExtension {
 public:
  explicit UserExtension(const std::shared_ptr<Networking::IPeer>& peer) : peer_(peer) {}

  std::shared_ptr<Networking::IPeer> Peer() const override { return peer_.lock(); }
  const std::string& Username() const override { return username_; }
  int32_t AccountType() const override { return accountType_; }
  const std::string& PlayerID() const override { return playerId_; }
  const std::string& PlayGamesID() const override { return playGamesId_; }

  // An empty packet: the master fills in what it shares.
  std::shared_ptr<AccountInfoPacket> CreateInfoPacket() const override;
  // A player: Admin when isAdmin, else Normal.
  void Load(const Vellgard::PlayerDbEntry& accountData, bool isAdmin);
  // A game server's login.
  void Load(const GameServerDbEntry& accountData) override;

 private:
  std::weak_ptr<Networking::IPeer> peer_;
  std::string username_;
  std::string playerId_;
  std::string playGamesId_;
  int32_t accountType_ = 0;
};

}  // namespace Tessel::MasterServer
