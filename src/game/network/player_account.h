#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "game/game_settings/item_type.h"
#include "game/maps/scene_ids.h"
#include "game/network/data_packets/funds_db_entry.h"
#include "game/network/data_packets/player_db_entry.h"
#include "game/network/data_packets/treasure_item_loot_result.h"
#include "game/network/root_master_server/treasure_loot_result_packet.h"
#include "game/system/singleton.h"
#include "tessel/utils/ordered_map.h"

namespace platform {
class StoredSettings;
}
namespace replication {
class Connection;
}

namespace Vellgard {

class TreasureSettings;

// The client's holder of the player document and of the stored player id it logs in with;
// keeps the new-item badges, applies treasures and a match's progress, and leaves a match.
class PlayerAccount final : public Singleton<PlayerAccount> {
 public:
  static constexpr const char* PLAYER_ID_PREF_KEY = "degxqisyrurdkxhachobl50xhkmmljxyOYB";

  static inline bool RecordingMode = false;
  static inline bool AutoPilotMode = false;
  // Raised each time a document is set.
  static inline engine::Event<> OnPlayerDataLoaded;

  using SceneLoader = std::function<void(const std::string& scene)>;

  PlayerAccount();

  // How RestartGame loads the menu scene; the engine's scene manager unless set.
  void SetSceneLoader(SceneLoader loader) { loadScene_ = std::move(loader); }
  // The store the player id lives in; the device's default store unless set.
  void SetSettings(platform::StoredSettings* settings) { settings_ = settings; }

  // The player id is the login's only credential: log lines show at most its last four
  // characters.
  static std::string MaskPlayerId(std::string_view playerId);

  std::string PlayerID() const;
  void SetPlayerID(std::string_view playerId);

  // Null until the first login reply.
  const std::shared_ptr<PlayerDbEntry>& PlayerData() const { return playerData_; }
  SCENE_IDS MapSelected() const { return mapSelected_; }
  bool IsInGame() const { return isInGame_; }
  void SetIsInGame(bool inGame) { isInGame_ = inGame; }

  void SetPlayer(std::shared_ptr<PlayerDbEntry> player);
  void ChangeMap(SCENE_IDS map) { mapSelected_ = map; }
  void SetConnection(replication::Connection* connection);
  void SetInventory(const std::vector<std::int32_t>& inventory);

  void UpdateFunds(const FundsDbEntry& newFunds);
  void AddBoughtProduct(const std::string& product);
  void ChangeName(const std::string& name);
  // treasure is the chest's content definition (or none); it is not read.
  void ProcessTreasureContent(const TreasureLootResultPacket& content, const TreasureSettings* treasure);
  void AddUnlockedItem(const TreasureItemLootResult& item);

  void AddItemNotification(ITEM_TYPE category, std::int32_t itemID);
  void RemoveItemNotification(ITEM_TYPE itemType);
  std::int32_t ItemNotificationCount() const;
  std::int32_t GetNotificationCountForItemSlot(ITEM_TYPE category) const;
  bool IsNewOrUpdatedItem(ITEM_TYPE item, std::int32_t id) const;

  // The Level of the owned item; 1 (a newly unlocked item's level) for an item not owned.
  std::int32_t GetItemUpgradeLevel(ITEM_TYPE t, std::int32_t itemID) const;
  void UpdateChallengeProgress(std::int32_t progress, bool fulfilled);
  // runes is not used; the match's coins were credited when the death screen opened.
  void SaveProgress(std::int32_t runes, std::int32_t kills, std::int32_t coins);
  // Leaves the match and returns to the menu scene.
  void RestartGame();

 private:
  platform::StoredSettings& Settings() const;

  std::shared_ptr<PlayerDbEntry> playerData_;
  SCENE_IDS mapSelected_ = SCENE_IDS::Valhalla;
  Tessel::Utils::OrderedMap<ITEM_TYPE, std::vector<std::int32_t>> itemNotifications;
  // Set when a match session connects; nothing reads it.
  replication::Connection* activeConnection = nullptr;
  bool isInGame_ = false;
  SceneLoader loadScene_;
  platform::StoredSettings* settings_ = nullptr;
};

}  // namespace Vellgard
