/*
 * Times the update of a populated map without drawing it. Setup loads the content, builds the map
 * and the players' figures and fills a block of three by three sectors. In each frame the loop
 * puts a walker and its figure at the same point, lets the walker pick things up from its sector,
 * refills that sector when it runs low and then steps the engine. Content, layer names and sectors
 * live in static registries, so the order of loading matters and they are reset at the end.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "engine/sorting_layer.h"
#include "engine/sprite.h"
#include "game/game_settings/content_library.h"
#include "game/game_settings/item_registry.h"
#include "game/maps/map_scenes.h"
#include "game/maps/sector_registry.h"
#include "game/network/game_server/collectable_list_packet.h"
#include "game/player/player_render_manager.h"
#include "game/player/player_render_template.h"
#include "game/services/i_collectable_collector.h"

namespace {

// A player walking in a circle, as the pickup test reads it.
struct Walker final : Vellgard::ICollectableCollector {
  // Written by the loop just before each pickup test; the other answers are constant.
  engine::Vector2 at;
  engine::Vector2 CollectorPosition() const override { return at; }
  float CollectorRadius() const override { return 1.0F; }
  bool HasStatusEffect(Vellgard::STATUS_EFFECT_ID) const override { return false; }
  bool IsControlledHere() const override { return false; }
  Vellgard::AudioSource* CollectorAudioSource() const override { return nullptr; }
};

// The Jormungandr map with 30 players moving and 300 collectables in 9 sectors (refilled as
// they are picked up): one frame of the world's update, without drawing. Reports the median
// and the 99th percentile of the frames of each run.
void BM_WorldFrame(benchmark::State& state) {
  const std::string content = std::string(VELLGARD_SOURCE_DIR) + "/content";
  engine::Sprite::SetArtFolder(content + "/art");
  Vellgard::ContentLibrary::SetFolder(content);
  engine::Engine world;
  // The registry is static and may still hold items from an earlier call, so it is emptied before
  // loading.
  Vellgard::ItemRegistry::Unload();
  engine::GameObject::Create("items").AddComponent<Vellgard::ItemRegistry>().Load();
  auto maps = Vellgard::MapRegistry::Load(content);
  // The layer names are in place before the map and the player template, which are built from the
  // same layer data.
  engine::SortingLayer::SetNames(maps->layers.sortingLayers);
  Vellgard::MapScenes::Build(*maps->Find("Jormungandr"), maps->layers);
  auto& templ = Vellgard::PlayerRenderTemplate::Build(nullptr, maps->layers.player);
  std::vector<engine::GameObject*> players;
  for (int i = 0; i < 30; ++i) {
    auto& p = engine::Instantiate(templ);
    p.SetActive(true);
    players.push_back(&p);
  }
  // One untimed step lets the new figures go through an update before their equipment is changed.
  world.Step(1.0 / 30);
  for (auto* p : players) {
    auto* look = p->GetComponentInChildren<Vellgard::PlayerRenderManager>();
    look->OnEquipChange(Vellgard::ITEM_TYPE::TORSO, 2);
    look->OnEquipChange(Vellgard::ITEM_TYPE::HAIR, 3);
    look->OnEquipChange(Vellgard::ITEM_TYPE::MAIN_WEAPON, 40);
  }
  // Loads 34 collectables into one sector, spread from 9.5 below to 8.5 above its centre at (20 *
  // sx, 20 * sy). Both remainders repeat after 19, so entry 19 shares its spot with entry 0 but
  // has value 4 instead of 0.
  const auto fill = [](int sx, int sy) {
    Vellgard::CollectableListPacket list;
    list.Sector_X = sx;
    list.Sector_Y = sy;
    for (int i = 0; i < 34; ++i) {
      Vellgard::CollectablePacket c;
      c.X = static_cast<float>(20 * sx) - 9.5F + static_cast<float>((i * 7) % 19);
      c.Y = static_cast<float>(20 * sy) - 9.5F + static_cast<float>((i * 11) % 19);
      c.Value = i % 5;
      list.Items.push_back(c);
    }
    Vellgard::SectorRegistry::LoadSector(list);
  };
  for (int sx = -1; sx <= 1; ++sx) {
    for (int sy = -1; sy <= 1; ++sy) fill(sx, sy);
  }
  std::vector<Walker> walkers(players.size());
  std::vector<double> frames;
  float t = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    t += 1.0F / 30;
    for (std::size_t i = 0; i < players.size(); ++i) {
      const float a = t * 0.4F + static_cast<float>(i) * 0.21F;
      // Six circles with radii from 4 to 24. The filled block reaches at least 28.5 units from the
      // origin each way, so the walkers stay among the collectables.
      const float r = 4.0F + static_cast<float>(i % 6) * 4.0F;
      walkers[i].at = {r * std::cos(a), r * std::sin(a)};
      // The figure's first child is moved, not its root.
      players[i]->transform().GetChild(0).SetPosition({walkers[i].at.x, walkers[i].at.y, 0});
      const Vellgard::Sector key{Vellgard::Sector::CellOf(walkers[i].at.x),
                                 Vellgard::Sector::CellOf(walkers[i].at.y)};
      if (auto* sector = Vellgard::SectorRegistry::GetSector(key)) {
        sector->CheckCollisions(walkers[i]);
        // Topping up below 20 keeps the pickup work from fading during the run. It comes last
        // because the sector pointer is not used again after the reload.
        if (sector->collectables.size() < 20) fill(key.X, key.Y);
      }
    }
    world.Step(1.0 / 30);
    frames.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  // With the 3000 iterations fixed below, these are the sorted samples at index 1500 and 2970.
  state.counters["median_us"] = frames[frames.size() / 2];
  state.counters["p99_us"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  // These settings are static and would otherwise leak into whichever benchmark runs next.
  Vellgard::SectorRegistry::ResetClientSectors();
  engine::SortingLayer::SetNames({});
  Vellgard::ContentLibrary::SetFolder({});
}
BENCHMARK(BM_WorldFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
