#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tessel/networking/serialization_extensions.h"
#include "tessel/utils/ordered_map.h"
#include "tessel/zull/modules/lobbies/packets/lobby_team_data.h"

namespace Tessel::MasterServer {

class LobbyMember;

// One team of a server lobby. Made with std::make_shared: members point back at it.
class LobbyTeam : public std::enable_shared_from_this<LobbyTeam> {
 public:
  explicit LobbyTeam(std::string name) : Name(std::move(name)) {}
  virtual ~LobbyTeam() = default;

  const std::string Name;
  int32_t MinPlayers = 0;
  int32_t MaxPlayers = 0;
  Utils::OrderedMap<std::string, std::shared_ptr<LobbyMember>> Members;
  Networking::StringDictionary Properties;

  int32_t PlayerCount() const { return static_cast<int32_t>(Members.size()); }
  virtual bool CanAddPlayer(const std::shared_ptr<LobbyMember>& member) const;
  // False, changing nothing, when the user name is already a member.
  bool AddMember(const std::shared_ptr<LobbyMember>& member);
  void RemoveMember(const std::shared_ptr<LobbyMember>& member);
  void SetProperty(const std::string& key, const std::string& value);
  const Networking::StringDictionary& GetTeamProperties() const { return Properties; }
  std::shared_ptr<LobbyTeamData> GenerateData() const;
};

}  // namespace Tessel::MasterServer
