#include <gtest/gtest.h>

#include <algorithm>

#include "game/network/client/match_entry_fixture.h"
#include "game/ui/chests/treasure_chest_manager.h"
#include "game/ui/hub_screens_service.h"
#include "game/ui/match/match_interface_service.h"
#include "game/ui/match/match_panels.h"
#include "match_ui_fixture.h"

namespace Vellgard::match_entry {
namespace {

// The death screen's way out over real loopback sockets: the game server's death summary
// arrives over the command channel, the chest is collected, and try again books the run,
// leaves the game server and returns to the menu with the root connection still open.
TEST_F(MatchEntry, DeathScreenCollectsTheChestAndLeavesTheMatch) {
  ASSERT_NO_FATAL_FAILURE(LogIn());
  auto& account = *PlayerAccount::Instance();
  const std::string id = account.PlayerData()->_id.ToString();
  const std::int32_t killsBefore = account.PlayerData()->Kills;
  const std::int32_t coinsBefore = account.PlayerData()->Funds->Coins;
  requests->RequestRooms();
  ASSERT_TRUE(OverlayShows("Waiting for other vikings")) << overlay->Last();
  auto client = ConnectionToGameServer::Runtime();
  ASSERT_TRUE(Pump([&] { return client->Entities().size() == 1; }));
  support::TempDir dir;
  platform::StoredSettings store(dir / "bests.db");
  DyingManager::settings = &store;
  // The death screen's chests go through the one loot reveal, which the match builds.
  TreasureReveal::Set(std::make_shared<HubScreensService>());
  MatchPanels panels = MatchPanels::Build();
  engine.Step(kFrame);

  auto& player = engine::GameObject::Create("Player").AddComponent<test::FakePlayer>();
  PlayerControllerClient::OnClientAttached.Invoke(player);
  PlayerControllerClient::OnClientControlGained.Invoke(player);
  panels.gameLog->AddLog("Second Viking", "Ragnar", GameLogType::Death);
  panels.levelManager->UpdateTime(40);
  PlayerControllerClient::OnClientControlLost.Invoke();
  panels.dyingManager->ShowDeath({2, 9, 14});

  auto connections = gameServer.Connections();
  auto ours = std::find_if(connections.begin(), connections.end(), [&](auto* c) {
    auto* token = dynamic_cast<const PlayerDataToken*>(c->ConnectToken());
    return token != nullptr && token->UserID == id;
  });
  ASSERT_NE(ours, connections.end());
  DeathSummaryPacket death;
  death.DeathTime = 95;
  death.KillingBlueprint = -3;
  death.AttackerName = "Second Viking";
  TreasureLootResultPacket chest;
  chest.TreasureID = 1;
  chest.Coins = 25;
  chest.Items.emplace();
  death.TreasureRewards.Items.push_back(chest);
  gameServer.SendCommandEvent(*ours, 2, death.ToBytes());
  DyingManager& screen = *panels.dyingManager;
  ASSERT_TRUE(Pump([&] { return screen.collectButton->gameObject().activeSelf(); }));
  EXPECT_EQ(screen.causeOfDeathText->text(), "Drowned");
  EXPECT_EQ(screen.deathTimeText->text(), "00:01:35");

  screen.OnClickCollect();
  const auto reveal = TreasureChestManager::Instance();
  ASSERT_TRUE(reveal && reveal->IsRunning());
  EXPECT_EQ(account.PlayerData()->Funds->Coins, coinsBefore + 9) << "the chest pays when it has been seen";
  reveal->Show(false);  // the back key finishes the reveal with the loot applied
  EXPECT_EQ(account.PlayerData()->Funds->Coins, coinsBefore + 9 + 25);
  ASSERT_TRUE(Pump([&] { return screen.continueButton->gameObject().activeSelf(); }));
  const auto* log = panels.gameLog.Get();
  screen.OnClickTryAgain();
  EXPECT_EQ(account.PlayerData()->Kills, killsBefore + 2);
  EXPECT_FALSE(account.IsInGame());
  // Cleared before the scene goes: board, kill log, tracker and countdown text.
  EXPECT_FALSE(panels.leaderBoard->IsShown());
  EXPECT_TRUE(log->ActiveLogs().empty());
  EXPECT_FALSE(panels.questHelper->IsVisible());
  EXPECT_EQ(panels.levelManager->statusText->text(), "");
  EXPECT_FALSE(screen.IsVisible());
  ASSERT_TRUE(Pump([] { return engine::SceneManager::ActiveSceneName() == "Client"; }));
  EXPECT_EQ(ConnectionToGameServer::Runtime(), nullptr);
  EXPECT_TRUE(Pump([&] { return gameServer.Connections().empty(); })) << "the game server still holds us";
  EXPECT_TRUE(DynamicZull::Root().Connection->IsConnected());
  EXPECT_EQ(DyingManager::DiedCount(), 1);
  DyingManager::settings = nullptr;
  MatchInterfaceService::Unregister();
  TreasureReveal::Reset();
  MatchInterface::Set(match);
}

}  // namespace
}  // namespace Vellgard::match_entry
