/*
 * Installs the game's account services and feeds their player check one serialized document, then
 * byte strings that are not one. The services live in one shared object, so the test copies it
 * first and puts the copy back at the end.
 */
#include "game/network/master_server_generic/auth_client_game_services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/network/data_packets/player_db_entry.h"
#include "tessel/zull/modules/authentication/auth_client_services.h"

namespace Vellgard {
namespace {

using Tessel::MasterServer::AuthClientServices;

// The account client logs in only on bytes the game's check accepts, and the game reads
// the same document from them.
TEST(AuthClientGameServices, OnlyAWholePlayerDocumentLogsIn) {
  const AuthClientServices saved = AuthClientServices::Current();
  InstallAuthClientServices();
  const auto& isPlayerData = AuthClientServices::Current().IsPlayerData;
  ASSERT_TRUE(isPlayerData);

  PlayerDbEntry player;
  player.Name = "Astrid";
  player.Inventory.emplace();
  player.Funds.emplace();
  player.ActiveQuest.emplace();
  const std::vector<uint8_t> document = player.ToBytes();
  EXPECT_TRUE(isPlayerData(document));
  EXPECT_EQ(ReadPlayerDocument(document)->Name, "Astrid");

  // Nothing at all, two stray bytes, and the good document short of its last byte. The last case
  // shows that a valid start is not enough: the check has to reach the end.
  const std::vector<std::vector<uint8_t>> notDocuments{
      {}, {0xff, 0x00}, std::vector<uint8_t>(document.begin(), document.end() - 1)};
  for (const auto& bytes : notDocuments) {
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(isPlayerData(bytes));
  }
  AuthClientServices::Current() = saved;
}

}  // namespace
}  // namespace Vellgard
