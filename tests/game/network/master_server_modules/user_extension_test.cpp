/*
 * Loads one account object from a player document and then from a game server document, and checks
 * the fields it exposes after each load.
 */
#include "game/network/master_server_modules/user_extension.h"

#include <gtest/gtest.h>

#include "game/network/data_packets/player_db_entry.h"
#include "tessel/zull/modules/root/game_server_db_entry.h"

namespace Tessel::MasterServer {
namespace {

TEST(UserExtension, LoadsAPlayerAsNormalOrAdminAndAGameServerAsSuch) {
  const auto id = Utils::DocumentId::Parse("5f1e2d3c4b5a69788796a5b4");
  Vellgard::PlayerDbEntry player;
  player._id = id;
  player.Name = "Astrid";
  player.PlayGamesID = "g-17";
  UserExtension user(nullptr);
  // The same object is loaded each time, so every load must overwrite the account type left by the
  // one before: 0 for a player, 1 for an admin, 2 for a game server.
  for (bool isAdmin : {false, true}) {
    user.Load(player, isAdmin);
    EXPECT_EQ(user.PlayerID(), "5f1e2d3c4b5a69788796a5b4");
    EXPECT_EQ(user.Username(), "Astrid");
    EXPECT_EQ(user.PlayGamesID(), "g-17");
    EXPECT_EQ(user.AccountType(), isAdmin ? 1 : 0);
  }

  GameServerDbEntry server;
  server._id = Utils::DocumentId::Parse("000000000000000000000abc");
  server.Username = "gs-north";
  user.Load(server);
  EXPECT_EQ(user.PlayerID(), "000000000000000000000abc");
  EXPECT_EQ(user.Username(), "gs-north");
  EXPECT_EQ(user.AccountType(), 2);

  // The info packet must carry none of the loaded data, so its bytes equal those of a default
  // packet.
  const auto info = user.CreateInfoPacket();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ToBytes(), AccountInfoPacket().ToBytes()) << "an empty packet";
}

}  // namespace
}  // namespace Tessel::MasterServer
