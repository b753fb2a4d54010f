/*
 * Keeps the match's collectables in sectors keyed by map cell. LoadSector puts a received list
 * into its sector and shows it, while the generator half creates a sector, fills it with random
 * candidates and can take out those in water. Both halves use the same static map. The generator's
 * overlap tests depend on two masks that stay 0 until Init and SetCollectibleMask have supplied
 * them.
 */
#include "game/maps/sector_registry.h"

#include <algorithm>
#include <cmath>

#include "base/slog/log.h"
#include "engine/physics_2d.h"
#include "game/maps/layer_mask_registry.h"
#include "game/maps/map_level.h"
#include "game/network/game_server/collectable_list_packet.h"
#include "replication/runtime.h"

namespace Vellgard {
namespace {

// Radius around a candidate in which the collectible mask must find nothing.
constexpr float kCollectibleObstacleDistance = 0.87F;
constexpr float kCollectibleSpacingSquared = 4.1209F;  // 2.03 squared

}  // namespace

void SectorRegistry::LoadSector(const CollectableListPacket& packet) {
  std::vector<CollectablePacket> items;
  items.reserve(packet.Items.size());
  for (const auto& item : packet.Items) {
    if (item.Value >= 0) items.push_back(item);
  }
  const Sector key{packet.Sector_X, packet.Sector_Y};
  if (SectorWithCollectables* known = GetSector(key)) {
    // Destroy needs the old entries to take their objects down, so it runs before the list is
    // replaced. The sector object itself stays, so pointers to it remain valid.
    known->Destroy();
    known->collectables = std::move(items);
    known->Show();
    return;
  }
  auto sector = std::make_unique<SectorWithCollectables>();
  sector->Sector = key;
  sector->collectables = std::move(items);
  // Taken before the move, which leaves the local pointer empty; the boxed sector keeps its
  // address.
  SectorWithCollectables& added = *sector;
  sectors_.Set(key, std::move(sector));
  added.Show();
}

// Gives null for an unknown key. The registry keeps ownership, so the pointer is dead after
// ResetClientSectors.
SectorWithCollectables* SectorRegistry::GetSector(const Sector& key) {
  const auto* found = sectors_.Find(key);
  return found != nullptr ? found->get() : nullptr;
}

void SectorRegistry::ResetClientSectors() { sectors_.Clear(); }

std::vector<SectorWithCollectables*> SectorRegistry::AllSectors() {
  std::vector<SectorWithCollectables*> all;
  for (const auto& [key, sector] : sectors_) all.push_back(sector.get());
  return all;
}

void SectorRegistry::Init() {
  if (auto masks = LayerMaskRegistry::Instance()) islandMask_ = masks->IslandMask();
}

SectorWithCollectables& SectorRegistry::CreateSector(const Sector& key) {
  const replication::Runtime* runtime = replication::Runtime::Current();
  auto sector = std::make_unique<SectorWithCollectables>();
  sector->Sector = key;
  // Without a runtime the count starts from frame 0, which gives 900.
  sector->NextPossibleRefresh = (runtime != nullptr ? runtime->ServerFrame() : 0) + REFRESH_FREQUENCY_FRAMES;
  SectorWithCollectables& added = *sector;
  sectors_.Set(key, std::move(sector));
  return added;
}

void SectorRegistry::GenerateCollectibles(SectorWithCollectables& sector, std::int32_t howMany) {
  // Rounded up, so 20 with a draw of 0.5 gives 10 attempts. A rejected candidate is not drawn
  // again, which makes howMany an upper limit on what is added.
  const auto attempts =
      static_cast<std::int32_t>(std::ceil(RandomRange(0.3F, 1.0F) * static_cast<float>(howMany)));
  const float margin = COLLECTABLE_SIZE;
  // A cell is twice SECTOR_SIZE wide: cell 2 is centred on 40 and spans 30 to 50, and the margin
  // narrows the draw to 30.29 to 49.71.
  const float cx = 2.0F * SECTOR_SIZE * static_cast<float>(sector.Sector.X);
  const float cy = 2.0F * SECTOR_SIZE * static_cast<float>(sector.Sector.Y);
  for (std::int32_t attempt = 0; attempt < attempts; ++attempt) {
    CollectablePacket candidate;
    candidate.Value = GenerateRandomCollectible();
    candidate.X = RandomRange(cx - SECTOR_SIZE + margin, cx + SECTOR_SIZE - margin);
    candidate.Y = RandomRange(cy - SECTOR_SIZE + margin, cy + SECTOR_SIZE - margin);
    const engine::Vector2 at{candidate.X, candidate.Y};
    if (!engine::Physics2D::OverlapCircle(at, kCollectibleObstacleDistance, collectibleMask_, 1).empty())
      continue;
    if (IsInWater(at)) continue;
    const bool crowded =
        std::any_of(sector.collectables.begin(), sector.collectables.end(), [&](const auto& kept) {
          const float dx = kept.X - candidate.X;
          const float dy = kept.Y - candidate.Y;
          // Squares are compared to avoid a root. Only items already kept in this sector are
          // checked.
          return dx * dx + dy * dy <= kCollectibleSpacingSquared;
        });
    if (!crowded) sector.collectables.push_back(candidate);
  }
}

std::int32_t SectorRegistry::GenerateRandomCollectible() {
  // Added up on first use and then kept; the weights come to 130.
  if (collectibleWeightSum_ == 0) {
    for (std::int32_t weight : COLLECTIBLE_WEIGHTS) collectibleWeightSum_ += weight;
  }
  const float q = GetRandomFloat();
  // A draw of exactly 0 skips the loop and ends in -1, a negative kind like those LoadSector
  // drops.
  if (q > 0.0F) {
    std::int32_t cumulative = 0;
    for (std::size_t kind = 0; kind < COLLECTIBLE_WEIGHTS.size(); ++kind) {
      cumulative += COLLECTIBLE_WEIGHTS[kind];
      // The first kind whose running share reaches q wins. The shares end at about 0.769, 0.846,
      // 0.885, 0.923 and 1, so q = 0.8 gives index 1.
      if (static_cast<float>(cumulative) / static_cast<float>(collectibleWeightSum_) >= q) {
        return static_cast<std::int32_t>(kind);
      }
    }
  }
  Log::Error("No option was drawn");
  return -1;
}

void SectorRegistry::DestroyCollectablesInWater() {
  for (const auto& [key, sector] : sectors_) {
    auto& list = sector->collectables;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const auto& c) {
                                return IsInWater({c.X, c.Y});
                              }),
               list.end());
  }
}

bool SectorRegistry::IsInWater(engine::Vector2 point) {
  auto level = MapLevel::Instance();
  // Without a map level, or with drowning switched off, no point counts as water.
  if (!level || !level->DrowningEnabled()) return false;
  // Water is the absence of island: a hit within COLLECTABLE_SIZE makes the point land.
  if (!engine::Physics2D::OverlapCircle(point, COLLECTABLE_SIZE, islandMask_, 1).empty()) return false;
  Log::Info("Destroying collectible (in water)");
  return true;
}

float SectorRegistry::GetRandomFloat() { return RandomRange(0.0F, 1.0F); }

std::mt19937& SectorRegistry::Random() {
  // Seeded from the device on first use and shared by every draw here, so SeedRandom affects them
  // all.
  static std::mt19937 random{std::random_device{}()};
  return random;
}

float SectorRegistry::RandomRange(float low, float high) {
  // Closed range: the top value can be drawn too.
  std::uniform_real_distribution<float> draw(low, std::nextafter(high, high + 1.0F));
  // The distribution leaves out its upper end, so that end was moved one float up; the minimum
  // keeps the result from passing high.
  return std::min(draw(Random()), high);
}

}  // namespace Vellgard
