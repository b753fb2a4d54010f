#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tessel/networking/ipeer.h"
#include "tessel/zull/modules/authentication/packets/account_info_packet.h"

namespace Tessel::MasterServer {

class GameServerDbEntry;

// What a master server knows of a logged-in peer, kept as the peer's extension under this
// interface's type. Loading a player from the game's own document is the game's extension's.
class IUserExtension {
 public:
  virtual ~IUserExtension() = default;

  virtual std::shared_ptr<Networking::IPeer> Peer() const = 0;
  virtual const std::string& Username() const = 0;
  virtual int32_t AccountType() const = 0;
  virtual const std::string& PlayerID() const = 0;
  virtual const std::string& PlayGamesID() const = 0;
  virtual std::shared_ptr<AccountInfoPacket> CreateInfoPacket() const = 0;
  virtual void Load(const GameServerDbEntry& accountData) = 0;
};

}  // namespace Tessel::MasterServer
