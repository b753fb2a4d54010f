/*
 * Maintains a team's members by user name and keeps each member's link to its team in step with
 * that map.
 */
#include "tessel/zull/modules/lobbies/lobby_team.h"

#include "tessel/zull/modules/lobbies/lobby_member.h"

namespace Tessel::MasterServer {

// With MaxPlayers 2, one member passes and two do not; at the initial 0 nobody fits. AddMember
// does not repeat this test.
bool LobbyTeam::CanAddPlayer(const std::shared_ptr<LobbyMember>&) const { return PlayerCount() < MaxPlayers; }

bool LobbyTeam::AddMember(const std::shared_ptr<LobbyMember>& member) {
  if (Members.ContainsKey(member->Username)) return false;
  Members.Set(member->Username, member);
  member->SetTeam(shared_from_this());
  return true;
}

void LobbyTeam::RemoveMember(const std::shared_ptr<LobbyMember>& member) {
  Members.Remove(member->Username);
  // Clears the link only if it still points here, so a member already moved to another team keeps
  // the new one.
  if (member->Team().get() == this) member->SetTeam(nullptr);
}

void LobbyTeam::SetProperty(const std::string& key, const std::string& value) { Properties.Set(key, value); }

std::shared_ptr<LobbyTeamData> LobbyTeam::GenerateData() const {
  auto data = std::make_shared<LobbyTeamData>();
  data->Name = Name;
  data->MinPlayers = MinPlayers;
  data->MaxPlayers = MaxPlayers;
  data->Properties = Properties;
  return data;
}

}  // namespace Tessel::MasterServer
