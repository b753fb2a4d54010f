/*
 * Stores a lobby member's properties and ready flag, and copies them with the team's name into a
 * packet for sending.
 */
#include "tessel/zull/modules/lobbies/lobby_member.h"

#include "tessel/zull/modules/lobbies/lobby_team.h"

namespace Tessel::MasterServer {

LobbyMember::LobbyMember(std::string username, std::shared_ptr<LobbyUserExtension> extension)
    : Username(std::move(username)), Extension(std::move(extension)) {}

void LobbyMember::SetProperty(const std::string& key, const std::string& value) {
  Properties.Set(key, value);
}

std::optional<std::string> LobbyMember::GetProperty(const std::string& key) const {
  // Find gives a null pointer for a missing key, so callers can tell an absent property from an
  // empty one.
  const auto* value = Properties.Find(key);
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

std::shared_ptr<LobbyMemberData> LobbyMember::GenerateDataPacket() const {
  auto data = std::make_shared<LobbyMemberData>();
  data->Username = Username;
  data->IsReady = IsReady;
  data->Properties = Properties;
  auto team = Team();
  // A member without a team, or whose team no longer exists, is reported with an empty team name.
  data->Team = team ? team->Name : "";
  return data;
}

}  // namespace Tessel::MasterServer
