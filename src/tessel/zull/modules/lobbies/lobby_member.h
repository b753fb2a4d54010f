#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tessel/networking/serialization_extensions.h"
#include "tessel/zull/modules/lobbies/packets/lobby_member_data.h"

namespace Tessel::MasterServer {

class LobbyTeam;
class LobbyUserExtension;

// One member of a server lobby.
class LobbyMember {
 public:
  LobbyMember(std::string username, std::shared_ptr<LobbyUserExtension> extension);
  virtual ~LobbyMember() = default;

  const std::string Username;
  const std::shared_ptr<LobbyUserExtension> Extension;
  Networking::StringDictionary Properties;
  bool IsReady = false;

  // The team keeps its members, so a member keeps its team weakly.
  virtual std::shared_ptr<LobbyTeam> Team() const { return team_.lock(); }
  virtual void SetTeam(const std::shared_ptr<LobbyTeam>& team) { team_ = team; }

  void SetProperty(const std::string& key, const std::string& value);
  std::optional<std::string> GetProperty(const std::string& key) const;
  virtual std::shared_ptr<LobbyMemberData> GenerateDataPacket() const;

 private:
  std::weak_ptr<LobbyTeam> team_;
};

}  // namespace Tessel::MasterServer
