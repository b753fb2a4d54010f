/*
 * Holds the local player's document and keeps it in step with what happens in matches and menus,
 * then tells the screens to redraw. SetPlayer supplies the document; until then the methods that
 * change it leave it alone and level queries give a default. New items also go into
 * itemNotifications, a list of ids per category that the badge counts are read from. RestartGame
 * tears down a match and goes back to the menu scene.
 */
#include "game/network/player_account.h"

#include <algorithm>

#include "base/slog/log.h"
#include "engine/scene_manager.h"
#include "engine/vector3.h"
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

namespace Vellgard {
namespace {

// Every owner of the document expects it to carry these records; a document built locally
// may lack them.
FundsDbEntry& FundsOf(PlayerDbEntry& player) {
  if (!player.Funds) player.Funds.emplace();
  return *player.Funds;
}

}  // namespace

PlayerAccount::PlayerAccount()
    : loadScene_([](const std::string& scene) { engine::SceneManager::LoadScene(scene); }) {}

// Keeps at most the last four characters: "abcdefgh" becomes "****efgh". An id of one to four
// characters becomes "****", so nothing of it shows, and an empty one stays empty.
std::string PlayerAccount::MaskPlayerId(std::string_view playerId) {
  if (playerId.size() <= 4) return std::string(playerId.empty() ? "" : "****");
  return "****" + std::string(playerId.substr(playerId.size() - 4));
}

platform::StoredSettings& PlayerAccount::Settings() const {
  // Uses the settings object given to this account, if there is one, else the platform's default
  // store.
  return settings_ != nullptr ? *settings_ : platform::StoredSettings::Default();
}

std::string PlayerAccount::PlayerID() const { return Settings().GetString(PLAYER_ID_PREF_KEY, ""); }

void PlayerAccount::SetPlayerID(std::string_view playerId) {
  Settings().SetString(PLAYER_ID_PREF_KEY, playerId);
}

void PlayerAccount::SetPlayer(std::shared_ptr<PlayerDbEntry> player) {
  playerData_ = std::move(player);
  // A null player clears the document but leaves the stored id as it was; the event below is
  // raised either way.
  if (playerData_) SetPlayerID(playerData_->_id.ToString());
  OnPlayerDataLoaded.Invoke();
}

void PlayerAccount::SetConnection(replication::Connection* connection) {
  activeConnection = connection;
  // Stays true until RestartGame, whatever the connection does in the meantime.
  isInGame_ = true;
}

void PlayerAccount::SetInventory(const std::vector<std::int32_t>&) {}

void PlayerAccount::UpdateFunds(const FundsDbEntry& newFunds) {
  if (!playerData_) return;
  playerData_->Funds = newFunds;
  HubScreens::Get().RefreshFunds();
}

void PlayerAccount::AddBoughtProduct(const std::string& product) {
  if (playerData_) playerData_->BoughtProducts.push_back(product);
}

void PlayerAccount::ChangeName(const std::string& name) {
  if (!playerData_) return;
  playerData_->Name = name;
  MenuScreens::Get().SetPlayerButton();
}

void PlayerAccount::ProcessTreasureContent(const TreasureLootResultPacket& content, const TreasureSettings*) {
  // Items are merged before the notification refresh, so the refresh sees their new badges.
  if (content.Items) {
    for (const TreasureItemLootResult& item : content.Items->Items) AddUnlockedItem(item);
  }
  MenuScreens::Get().RefreshInventoryNotifications();
  // Zero or negative coins change nothing, but the screens below are still refreshed.
  if (content.Coins > 0 && playerData_) {
    FundsDbEntry& funds = FundsOf(*playerData_);
    // Wraps as the server's 32-bit counters do rather than overflowing.
    funds.Coins = static_cast<std::int32_t>(static_cast<std::uint32_t>(funds.Coins) +
                                            static_cast<std::uint32_t>(content.Coins));
  }
  HubScreens::Get().RefreshFunds();
  MenuScreens::Get().RefreshInventory();
}

void PlayerAccount::AddUnlockedItem(const TreasureItemLootResult& item) {
  if (!playerData_) return;
  bool found = false;
  for (UnlockedItemDbEntry& owned : playerData_->UnlockedItems) {
    // An item is identified by category and id together; the same id in another category is a
    // different item.
    if (owned.ItemType == item.ItemCategory && owned.ItemID == item.ItemID) {
      // Added as unsigned so that overflow wraps instead of being undefined: 2147483647 plus 1
      // gives -2147483648.
      owned.Count = static_cast<std::int32_t>(static_cast<std::uint32_t>(owned.Count) +
                                              static_cast<std::uint32_t>(item.ItemCount));
      found = true;
      break;
    }
  }
  if (!found) {
    UnlockedItemDbEntry added;
    added.ItemType = item.ItemCategory;
    added.ItemID = item.ItemID;
    added.Count = item.ItemCount;
    // The same level GetItemUpgradeLevel reports for an item the player does not own.
    added.Level = 1;
    playerData_->UnlockedItems.push_back(added);
  }
  const auto category = static_cast<ITEM_TYPE>(item.ItemCategory);
  ItemCatalogue::Get().LookUp(category, item.ItemID);
  AddItemNotification(category, item.ItemID);
}

void PlayerAccount::AddItemNotification(ITEM_TYPE category, std::int32_t itemID) {
  // Each id is kept once per category: adding item 7 twice leaves one entry and a badge count of
  // 1. The first id of a category creates its list.
  std::vector<std::int32_t>* items = itemNotifications.Find(category);
  if (items == nullptr) {
    itemNotifications.Set(category, {itemID});
  } else if (std::find(items->begin(), items->end(), itemID) == items->end()) {
    items->push_back(itemID);
  }
}

// Drops the whole category, not a single item.
void PlayerAccount::RemoveItemNotification(ITEM_TYPE itemType) { itemNotifications.Remove(itemType); }

std::int32_t PlayerAccount::ItemNotificationCount() const {
  std::size_t count = 0;
  // Sums over the categories: two ids in one and three in another give 5.
  for (const auto& [category, items] : itemNotifications) count += items.size();
  return static_cast<std::int32_t>(count);
}

std::int32_t PlayerAccount::GetNotificationCountForItemSlot(ITEM_TYPE category) const {
  const std::vector<std::int32_t>* items = itemNotifications.Find(category);
  return items == nullptr ? 0 : static_cast<std::int32_t>(items->size());
}

bool PlayerAccount::IsNewOrUpdatedItem(ITEM_TYPE item, std::int32_t id) const {
  const std::vector<std::int32_t>* items = itemNotifications.Find(item);
  return items != nullptr && std::find(items->begin(), items->end(), id) != items->end();
}

std::int32_t PlayerAccount::GetItemUpgradeLevel(ITEM_TYPE t, std::int32_t itemID) const {
  if (playerData_) {
    for (const UnlockedItemDbEntry& owned : playerData_->UnlockedItems) {
      if (owned.ItemType == static_cast<std::int32_t>(t) && owned.ItemID == itemID) return owned.Level;
    }
  }
  return 1;
}

void PlayerAccount::UpdateChallengeProgress(std::int32_t progress, bool fulfilled) {
  // Without an active quest the update is dropped; none is created here.
  if (!playerData_ || !playerData_->ActiveQuest) return;
  playerData_->ActiveQuest->Progress = progress;
  playerData_->ActiveQuest->Fulfilled = fulfilled;
}

void PlayerAccount::SaveProgress(std::int32_t, std::int32_t kills, std::int32_t coins) {
  if (!playerData_) return;
  // Kept because the analytics call below needs the totals from before and after. With 95 kills
  // stored and 10 new ones, it gets 105 and 95.
  const std::int32_t oldTotal = playerData_->Kills;
  playerData_->Kills =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(oldTotal) + static_cast<std::uint32_t>(kills));
  HubScreens::Get().RefreshFunds();
  CharacterScreen::Get().RefreshKills();
  if (kills > 0) {
    ProgressAnalytics::Get().LogKillProgress(playerData_->Kills, oldTotal);
    ProgressAnalytics::Get().LogNewKills(kills);
  }
  // The coins are only reported here; the funds in the document do not change.
  if (coins > 0) ProgressAnalytics::Get().LogNewCoinsCollected(coins);
}

void PlayerAccount::RestartGame() {
  Log::Info("Restarting the game", LogCategory::UNSPEC);
  // Cleared before the teardown, so calls made during it already find the player out of the match.
  isInGame_ = false;
  // Shown before the world is cleared and hidden after the scene call, so the overlay is up during
  // the teardown. The empty action gives its retry button nothing to run.
  LoadingOverlay::Get().Show("Loading menu", "Retry", {});
  MatchWorld::Get().EnableZoomOut(false, engine::Vector3{}, 30.0f);
  MatchWorld::Get().ResetClientSectors();
  MatchWorld::Get().DestroyAllCollectables();
  MatchWorld::Get().DestroyAllCorpses();
  MatchInterface::Get().ResetLeaderBoard();
  MatchInterface::Get().ResetLogUI();
  MatchInterface::Get().ResetQuestHelper();
  MatchInterface::Get().ClearStatusText();
  MatchExit::Get().LeaveGame();
  MatchInterface::Get().HideDeathScreen();
  loadScene_("Client");
  LoadingOverlay::Get().Hide();
  MatchExit::Get().PlayMainMenuAudio();
}

}  // namespace Vellgard
