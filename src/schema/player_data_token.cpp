/*
 * Carries a player's username, user ID and one-time token as three strings; Read must take them in
 * the order Write puts them, since no field names are written.
 */
#include "schema/player_data_token.h"

#include <utility>

namespace Vellgard {

PlayerDataToken::PlayerDataToken(std::string username, std::string userID, std::string oneTimeToken)
    : UserID(std::move(userID)), Username(std::move(username)), OneTimeToken(std::move(oneTimeToken)) {}

void PlayerDataToken::Write(replication::BitWriter& writer) const {
  writer.WriteString(Username);
  writer.WriteString(UserID);
  writer.WriteString(OneTimeToken);
}

void PlayerDataToken::Read(replication::BitReader& reader) {
  Username = reader.ReadString();
  UserID = reader.ReadString();
  OneTimeToken = reader.ReadString();
}

}  // namespace Vellgard
