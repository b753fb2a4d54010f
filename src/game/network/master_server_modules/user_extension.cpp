/*
 * Copies the identity fields of a player or game-server document into the record kept for a
 * logged-in peer. Absent optional names become empty strings, so the getters can return plain
 * references.
 */
#include "game/network/master_server_modules/user_extension.h"

#include "game/network/data_packets/player_db_entry.h"
#include "tessel/zull/modules/authentication/account_type.h"
#include "tessel/zull/modules/root/game_server_db_entry.h"

namespace Tessel::MasterServer {

std::shared_ptr<AccountInfoPacket> UserExtension::CreateInfoPacket() const {
  return std::make_shared<AccountInfoPacket>();
}

void UserExtension::Load(const Vellgard::PlayerDbEntry& accountData, bool isAdmin) {
  playerId_ = accountData._id.ToString();
  username_ = accountData.Name.value_or("");
  playGamesId_ = accountData.PlayGamesID.value_or("");
  accountType_ = static_cast<int32_t>(isAdmin ? ACCOUNT_TYPE::Admin : ACCOUNT_TYPE::Normal);
}

// Leaves playGamesId_ as it was, since this overload does not set it.
void UserExtension::Load(const GameServerDbEntry& accountData) {
  playerId_ = accountData._id.ToString();
  username_ = accountData.Username.value_or("");
  accountType_ = static_cast<int32_t>(ACCOUNT_TYPE::GameServer);
}

}  // namespace Tessel::MasterServer
