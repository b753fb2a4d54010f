/*
 * Sets up the map when its scene starts and reports how the match ended. Start gathers the spawn
 * points, places the random visuals, prepares the sectors, logs the start and notes the time. It
 * then registers a service through which other code reaches OnGameEnded, which turns the noted
 * time into a duration for analytics.
 */
#include "game/maps/map_level.h"

#include <memory>
#include <random>

#include "base/slog/log.h"
#include "engine/application.h"
#include "game/client/analytics_manager.h"
#include "game/maps/random_visual_objects.h"
#include "game/maps/sector_registry.h"
#include "game/network/data_packets/player_db_entry.h"
#include "game/network/player_account.h"
#include "game/services/i_map_level.h"

namespace Vellgard {
namespace {

// The account and the death screen reach the running map through the service slot.
class RunningMapLevel final : public IMapLevel {
 public:
  // The level is looked up on each call, so a service that is still registered after the map has
  // gone does nothing.
  void OnGameEnded(bool abandoned) override {
    if (auto level = MapLevel::Instance()) level->OnGameEnded(abandoned);
  }
};

std::vector<std::int32_t> EquippedItems() {
  auto account = PlayerAccount::Instance();
  // The chain is tested link by link; without an account, player data or inventory the list is
  // empty.
  if (!account || !account->PlayerData() || !account->PlayerData()->Inventory) return {};
  const InventoryDbEntry& inv = *account->PlayerData()->Inventory;
  return {inv.MainWeapon, inv.OffHandWeapon, inv.Helmet, inv.Torso,
          inv.Shoulders,  inv.Hair,          inv.Beard,  inv.Amulet};
}

}  // namespace

void MapLevel::Start() {
  if (!playerSpawnPointRootT) {
    Log::Error("No player spawn points set!");
    // Without the player root the rest of the setup is skipped too, including sectors, start time
    // and service.
    return;
  }
  for (std::size_t i = 0; i < playerSpawnPointRootT->childCount(); ++i) {
    PlayerSpawnPoints.emplace_back(playerSpawnPointRootT->GetChild(i));
  }
  if (bossSpawnPointRootT) {
    for (std::size_t i = 0; i < bossSpawnPointRootT->childCount(); ++i) {
      BossSpawnPoints.emplace_back(bossSpawnPointRootT->GetChild(i));
    }
  }
  // The generator receives the spawn points, so the list must be filled before this call.
  if (randomVisualObjects) randomVisualObjects->Generate(PlayerSpawnPoints);
  SectorRegistry::Init();
  if (auto analytics = AnalyticsManager::Instance()) analytics->LogLevelStarted(sceneID, EquippedItems());
  TimeStarted = Tessel::Utils::DateTime::UtcNow();
  MapLevelService::Set(std::make_shared<RunningMapLevel>());
}

void MapLevel::OnGameEnded(bool abandoned) {
  const auto elapsed = Tessel::Utils::DateTime::Now().ToUniversalTime().GetTicks() - TimeStarted.GetTicks();
  // Whole seconds only: 59.9 seconds of ticks become 59.
  const auto seconds = static_cast<std::int32_t>(elapsed / Tessel::Utils::DateTime::TicksPerSecond);
  auto analytics = AnalyticsManager::Instance();
  if (!analytics) return;
  if (abandoned) {
    analytics->LogLevelAbandoned(sceneID, seconds);
  } else {
    analytics->LogLevelDied(sceneID, seconds);
  }
}

engine::Vector3 MapLevel::GetRandomSpawnPositionForPlayer() {
  // An empty list must leave here, because size() - 1 would wrap round to a huge index below.
  if (PlayerSpawnPoints.empty()) return {};
  // Static, so the generator is seeded once and later calls continue its sequence.
  static std::mt19937 random{std::random_device{}()};
  const auto& spawn =
      PlayerSpawnPoints[std::uniform_int_distribution<std::size_t>(0, PlayerSpawnPoints.size() - 1)(random)];
  // A spawn point that no longer exists gives the origin, as an empty list does.
  return spawn ? spawn->position() : engine::Vector3{};
}

void MapLevel::TotalGameOver() {
  Log::Error("TOTAL GAME OVER");
  engine::Application::Quit();
}

}  // namespace Vellgard
