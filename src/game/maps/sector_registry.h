#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/vector2.h"
#include "game/maps/sector_with_collectables.h"
#include "game/player/sector.h"
#include "tessel/utils/ordered_map.h"

namespace Vellgard {

class CollectableListPacket;

struct SectorHash {
  std::size_t operator()(const Sector& s) const noexcept {
    return std::hash<std::int64_t>{}((static_cast<std::int64_t>(s.X) << 32) ^
                                     static_cast<std::uint32_t>(s.Y));
  }
};

// The collectable sectors of the match, process-wide. The client fills it from the game
// server's lists; the generator half fills it on the game server.
class SectorRegistry {
 public:
  static constexpr float COLLECTABLE_SIZE = 0.29F;
  static constexpr float PLAYER_SIZE_SCALING = 0.5F;
  static constexpr float SECTOR_SIZE = 10.0F;
  static constexpr std::int32_t MAX_COLLECTABLES_PER_SECTOR = 20;
  static constexpr std::int32_t MIN_COLLECTABLES_PER_SECTOR = 10;
  static constexpr std::int32_t REFRESH_FREQUENCY_FRAMES = 900;
  // Draw weights of Rune, Food, Mead, Mushrooms, Coin.
  static constexpr std::array<std::int32_t, 5> COLLECTIBLE_WEIGHTS = {100, 10, 5, 5, 10};

  // Applies a sector's list: entries with a negative kind are dropped; a known sector's
  // list is replaced, a new sector is added; the result is shown.
  static void LoadSector(const CollectableListPacket& packet);
  static SectorWithCollectables* GetSector(const Sector& key);
  // Forgets every sector; shown objects are not touched.
  static void ResetClientSectors();
  static std::vector<SectorWithCollectables*> AllSectors();
  // Takes the island mask from the scene's layer masks; the map level calls it at start.
  static void Init();
  static float GetPlayerScale(std::int32_t level) {
    return 1.0F + PLAYER_SIZE_SCALING * static_cast<float>(level - 1);
  }
  // Touching counts.
  static bool HasCircleIntersections(float x1, float y1, float r1, float x2, float y2, float r2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    const float r = r1 + r2;
    return dx * dx + dy * dy <= r * r;
  }

  // Generator (game server side).
  static SectorWithCollectables& CreateSector(const Sector& key);
  static void GenerateCollectibles(SectorWithCollectables& sector, std::int32_t howMany);
  static std::int32_t GenerateRandomCollectible();
  static void DestroyCollectablesInWater();
  static bool IsInWater(engine::Vector2 point);
  static float GetRandomFloat();
  static void SetCollectibleMask(int mask) { collectibleMask_ = mask; }
  static int IslandMask() { return islandMask_; }
  // Makes the generator's draws repeatable.
  static void SeedRandom(std::uint32_t seed) { Random().seed(seed); }

 private:
  static std::mt19937& Random();
  // Uniform in [low, high].
  static float RandomRange(float low, float high);

  // Boxed, so a sector stays where it is while others are added.
  static inline Tessel::Utils::OrderedMap<Sector, std::unique_ptr<SectorWithCollectables>, SectorHash>
      sectors_;
  static inline std::int32_t collectibleWeightSum_ = 0;
  static inline int collectibleMask_ = 0;
  static inline int islandMask_ = 0;
};

}  // namespace Vellgard
