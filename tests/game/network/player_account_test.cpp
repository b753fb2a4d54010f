/*
 * Checks how the player account changes its document and which services it tells about it. One
 * recorder stands behind all the service interfaces and writes their calls into a single list, so
 * a test can compare the order across services as well as the calls themselves. The fixture gives
 * the account stored settings, a scene loader that just records, and a player with 100 coins.
 * Tests then call the account and compare both the document and the list.
 */
#include "game/network/player_account.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/services/i_character_screen.h"
#include "game/services/i_hub_screens.h"
#include "game/services/i_item_catalogue.h"
#include "game/services/i_loading_overlay.h"
#include "game/services/i_match_exit.h"
#include "game/services/i_match_interface.h"
#include "game/services/i_match_world.h"
#include "game/services/i_menu_screens.h"
#include "game/services/i_progress_analytics.h"
#include "platform/stored_settings.h"
#include "support/temp_dir.h"

namespace Vellgard {
namespace {

using Calls = std::vector<std::string>;

// Every service the account calls, writing each call into one list.
struct Recorder final : ILoadingOverlay,
                        IMatchWorld,
                        IMatchInterface,
                        IMenuScreens,
                        IHubScreens,
                        ICharacterScreen,
                        IItemCatalogue,
                        IProgressAnalytics,
                        IMatchExit {
  // Shared by all the interfaces, which is what makes the order between two services visible.
  // Tests clear it between steps to look at one call at a time.
  Calls calls;
  // The suffix appears only when a callback is passed, so an expected line without it also states
  // that no retry is offered.
  void Show(const std::string& text, const std::string& label, std::function<void()> retry) override {
    calls.push_back("loading " + text + " / " + label + (retry ? " +retry" : ""));
  }
  void Hide() override { calls.push_back("loading hide"); }
  void DisableCamera() override { calls.push_back("camera off"); }
  // The position is folded into the sum of its coordinates and the size is cut to a whole number:
  // the zero position with size 30 reads "0.000000 30".
  void EnableZoomOut(bool on, const engine::Vector3& p, float size) override {
    calls.push_back("zoom " + std::to_string(on) + " " + std::to_string(p.x + p.y + p.z) + " " +
                    std::to_string(static_cast<int>(size)));
  }
  void ResetClientSectors() override { calls.push_back("sectors"); }
  void LoadSector(const CollectableListPacket&) override { calls.push_back("load sector"); }
  void DestroyAllCollectables() override { calls.push_back("collectables"); }
  void DestroyAllCorpses() override { calls.push_back("corpses"); }
  void ResetLeaderBoard() override { calls.push_back("leaderboard"); }
  void ResetLogUI() override { calls.push_back("game log"); }
  void ResetQuestHelper() override { calls.push_back("quest helper"); }
  void ClearStatusText() override { calls.push_back("status text"); }
  void HideDeathScreen() override { calls.push_back("death screen hide"); }
  void SetDeathSummary(const DeathSummaryPacket&) override { calls.push_back("death summary"); }
  void AddLog(const std::string&, const std::string&, GameLogType) override {
    calls.push_back("game log line");
  }
  void RefreshInventoryNotifications() override { calls.push_back("inventory badges"); }
  void RefreshInventory() override { calls.push_back("inventory"); }
  void ShowInventory() override { calls.push_back("inventory shown"); }
  void RefreshFunds() override { calls.push_back("funds"); }
  void RefreshDailyRewardButton() override { calls.push_back("daily button"); }
  void RefreshChallengesNotifications() override { calls.push_back("challenge badges"); }
  void ShowChallenges() override { calls.push_back("challenges"); }
  void LoadNShowRanking() override { calls.push_back("ranking"); }
  void ShowTouchControls(bool) override { calls.push_back("touch controls"); }
  void SetPlayerButton() override { calls.push_back("player button"); }
  // This is the character screen's overload; the loading overlay's takes three arguments.
  void Show(bool show) override { calls.push_back(show ? "character" : "character hide"); }
  void RefreshKills() override { calls.push_back("kills"); }
  // The category is written as its number, so expected lines read 3 for a helmet and 7 for a main
  // weapon.
  void LookUp(ITEM_TYPE category, std::int32_t id) override {
    calls.push_back("look up " + std::to_string(static_cast<int>(category)) + ":" + std::to_string(id));
  }
  void LogKillProgress(std::int32_t total, std::int32_t old) override {
    calls.push_back("kill progress " + std::to_string(total) + " " + std::to_string(old));
  }
  void LogNewKills(std::int32_t kills) override { calls.push_back("new kills " + std::to_string(kills)); }
  void LogNewCoinsCollected(std::int32_t coins) override {
    calls.push_back("new coins " + std::to_string(coins));
  }
  void LeaveGame() override { calls.push_back("leave game"); }
  void PlayMainMenuAudio() override { calls.push_back("menu music"); }
};

class PlayerAccountTest : public ::testing::Test {
 protected:
  // The settings file lies in the temporary directory, so `dir_` must be declared before
  // `settings_`. The settings are handed over before the player because SetPlayer writes the
  // player's id into them. Whatever this setup records is cleared at the end, so each test starts
  // from an empty list.
  PlayerAccountTest() : settings_(dir_ / "account.db") {
    account.SetSettings(&settings_);
    LoadingOverlay::Set(recorder);
    MatchWorld::Set(recorder);
    MatchInterface::Set(recorder);
    MenuScreens::Set(recorder);
    HubScreens::Set(recorder);
    CharacterScreen::Set(recorder);
    ItemCatalogue::Set(recorder);
    ProgressAnalytics::Set(recorder);
    MatchExit::Set(recorder);
    account.SetSceneLoader([this](const std::string& scene) { recorder->calls.push_back("scene " + scene); });
    auto player = std::make_shared<PlayerDbEntry>();
    player->_id = Tessel::Utils::DocumentId::Parse("65A1F0C2B3D4E5F601234567");
    player->Funds.emplace();
    player->Funds->Coins = 100;
    player->Inventory.emplace();
    account.SetPlayer(player);
    recorder->calls.clear();
  }
  // The services are global and share ownership of the recorder. Resetting them keeps one test's
  // recorder from reaching the next test, and happens while the account and the engine still
  // exist.
  ~PlayerAccountTest() override {
    LoadingOverlay::Reset();
    MatchWorld::Reset();
    MatchInterface::Reset();
    MenuScreens::Reset();
    HubScreens::Reset();
    CharacterScreen::Reset();
    ItemCatalogue::Reset();
    ProgressAnalytics::Reset();
    MatchExit::Reset();
  }

  TreasureItemLootResult Item(ITEM_TYPE category, std::int32_t id, std::int32_t count) {
    TreasureItemLootResult item;
    item.ItemCategory = static_cast<std::int32_t>(category);
    item.ItemID = id;
    item.ItemCount = count;
    return item;
  }

  engine::Engine world_;
  support::TempDir dir_;
  platform::StoredSettings settings_;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  // Created through the engine, so `world_` has to be declared, and thus built, before it.
  PlayerAccount& account = engine::GameObject::Create("account").AddComponent<PlayerAccount>();
};

TEST_F(PlayerAccountTest, RestartGameRunsItsStepsInOrder) {
  // Setting a connection is what puts the account in game, even when the connection is null.
  account.SetConnection(nullptr);
  ASSERT_TRUE(account.IsInGame());
  account.RestartGame();
  EXPECT_FALSE(account.IsInGame());
  // The loading screen goes up before anything is torn down and comes off after the menu scene is
  // requested. The match state is cleared first, then the match is left, and only then is the
  // scene changed.
  EXPECT_EQ(recorder->calls,
            (Calls{"loading Loading menu / Retry", "zoom 0 0.000000 30", "sectors", "collectables", "corpses",
                   "leaderboard", "game log", "quest helper", "status text", "leave game",
                   "death screen hide", "scene Client", "loading hide", "menu music"}));
}

TEST_F(PlayerAccountTest, SetPlayerStoresTheIdAndAnnouncesTheDocument) {
  // With empty settings the id reads as empty although the fixture's player is still loaded: it
  // comes from the settings, not from the document.
  platform::StoredSettings fresh(dir_ / "fresh.db");
  account.SetSettings(&fresh);
  EXPECT_EQ(account.PlayerID(), "");
  int loaded = 0;
  auto token = PlayerAccount::OnPlayerDataLoaded.Add([&] { ++loaded; });
  auto player = std::make_shared<PlayerDbEntry>();
  player->_id = Tessel::Utils::DocumentId::Parse("0123456789ABCDEF01234567");
  account.SetPlayer(player);
  token.Reset();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(account.PlayerData(), player);
  // The id was parsed from upper case and is kept in lower case, both in the account and in the
  // stored settings.
  EXPECT_EQ(account.PlayerID(), "0123456789abcdef01234567");
  EXPECT_EQ(fresh.GetString(PlayerAccount::PLAYER_ID_PREF_KEY), "0123456789abcdef01234567");
  // The last four characters stay readable. An id of three characters is hidden whole, and an
  // empty one stays empty, so that no id can be told from a hidden one.
  EXPECT_EQ(PlayerAccount::MaskPlayerId("0123456789abcdef01234567"), "****4567");
  EXPECT_EQ(PlayerAccount::MaskPlayerId("abc"), "****");
  EXPECT_EQ(PlayerAccount::MaskPlayerId(""), "");
}

TEST_F(PlayerAccountTest, GrantingAnItemTwiceAddsCardsAndOneBadge) {
  account.AddUnlockedItem(Item(ITEM_TYPE::HELMET, 5, 2));
  account.AddUnlockedItem(Item(ITEM_TYPE::HELMET, 5, 3));
  const auto& items = account.PlayerData()->UnlockedItems;
  ASSERT_EQ(items.size(), 1u);
  // The second grant joins the first entry, 2 + 3 = 5 cards, and leaves its level at 1. The badge
  // is kept per item, so it is not counted twice, while the catalogue is asked on each grant.
  EXPECT_EQ(items[0].Count, 5);
  EXPECT_EQ(items[0].Level, 1);
  EXPECT_EQ(account.ItemNotificationCount(), 1);
  EXPECT_TRUE(account.IsNewOrUpdatedItem(ITEM_TYPE::HELMET, 5));
  EXPECT_EQ(recorder->calls, (Calls{"look up 3:5", "look up 3:5"}));

  // A helmet and a torso may share the id 6: items are told apart by category and id together. The
  // badges are now helmets 5 and 6 and torso 6.
  account.AddUnlockedItem(Item(ITEM_TYPE::HELMET, 6, 1));
  account.AddUnlockedItem(Item(ITEM_TYPE::TORSO, 6, 1));
  EXPECT_EQ(account.GetNotificationCountForItemSlot(ITEM_TYPE::HELMET), 2);
  EXPECT_EQ(account.ItemNotificationCount(), 3);
  EXPECT_FALSE(account.IsNewOrUpdatedItem(ITEM_TYPE::TORSO, 5));
  // Clears the whole slot at once, so both helmets lose their badge and 3 - 2 = 1 remains, the
  // torso's.
  account.RemoveItemNotification(ITEM_TYPE::HELMET);
  EXPECT_EQ(account.GetNotificationCountForItemSlot(ITEM_TYPE::HELMET), 0);
  EXPECT_FALSE(account.IsNewOrUpdatedItem(ITEM_TYPE::HELMET, 5));
  EXPECT_FALSE(account.IsNewOrUpdatedItem(ITEM_TYPE::HELMET, 6));
  EXPECT_EQ(account.ItemNotificationCount(), 1);
  account.RemoveItemNotification(ITEM_TYPE::AMULET);  // none there: nothing happens
  EXPECT_EQ(account.ItemNotificationCount(), 1);
}

TEST_F(PlayerAccountTest, TreasureContentAddsItemsAndCoinsButNotGems) {
  TreasureLootResultPacket content;
  content.Gems = 10;
  // An item list that is present but empty: no look-up happens, yet the screens are refreshed all
  // the same.
  content.Items.emplace();
  account.ProcessTreasureContent(content, nullptr);
  EXPECT_EQ(account.PlayerData()->Funds->Coins, 100);
  EXPECT_EQ(account.PlayerData()->Funds->Gems, 0);
  EXPECT_EQ(recorder->calls, (Calls{"inventory badges", "funds", "inventory"}));

  recorder->calls.clear();
  content.Coins = 25;
  content.Items->Items = {Item(ITEM_TYPE::MAIN_WEAPON, 12, 2)};
  account.ProcessTreasureContent(content, nullptr);
  // 100 + 25. The item is looked up and added before the screens refresh, so they draw the new
  // state.
  EXPECT_EQ(account.PlayerData()->Funds->Coins, 125);
  EXPECT_EQ(account.GetItemUpgradeLevel(ITEM_TYPE::MAIN_WEAPON, 12), 1);
  EXPECT_EQ(recorder->calls, (Calls{"look up 7:12", "inventory badges", "funds", "inventory"}));
}

TEST_F(PlayerAccountTest, SaveProgressAddsKillsAndReportsThem) {
  account.PlayerData()->Kills = 495;
  // The kills go from 495 to 505, and the progress call gets the new total first, then the old
  // one.
  account.SaveProgress(4, 10, 30);
  EXPECT_EQ(account.PlayerData()->Kills, 505);
  EXPECT_EQ(account.PlayerData()->Funds->Coins, 100);  // coins are credited elsewhere
  EXPECT_EQ(recorder->calls,
            (Calls{"funds", "kills", "kill progress 505 495", "new kills 10", "new coins 30"}));

  recorder->calls.clear();
  // Without new kills or coins nothing is reported, but both displays are still refreshed.
  account.SaveProgress(0, 0, 0);
  EXPECT_EQ(recorder->calls, (Calls{"funds", "kills"}));
}

TEST_F(PlayerAccountTest, DocumentChanges) {
  // Progress for a missing challenge must not create one.
  account.UpdateChallengeProgress(3, true);  // no challenge: nothing
  EXPECT_FALSE(account.PlayerData()->ActiveQuest);
  account.PlayerData()->ActiveQuest.emplace();
  account.UpdateChallengeProgress(3, true);
  EXPECT_EQ(account.PlayerData()->ActiveQuest->Progress, 3);
  EXPECT_TRUE(account.PlayerData()->ActiveQuest->Fulfilled);

  FundsDbEntry funds;
  funds.Coins = 1;
  funds.Gems = 2;
  account.UpdateFunds(funds);
  EXPECT_EQ(account.PlayerData()->Funds->Gems, 2);
  account.AddBoughtProduct("gems_100");
  EXPECT_EQ(account.PlayerData()->BoughtProducts, (std::vector<std::string>{"gems_100"}));
  account.ChangeName("Astrid");
  EXPECT_EQ(account.PlayerData()->Name, "Astrid");
  // Only the funds and the name reach a screen here; challenge progress and a bought product
  // change the document silently.
  EXPECT_EQ(recorder->calls, (Calls{"funds", "player button"}));

  // Valhalla is the map selected before any choice is made.
  EXPECT_EQ(account.MapSelected(), SCENE_IDS::Valhalla);
  account.ChangeMap(SCENE_IDS::Naglfar);
  EXPECT_EQ(account.MapSelected(), SCENE_IDS::Naglfar);
}

}  // namespace
}  // namespace Vellgard
