/*
 * Measures two costs of the menus: rewriting a number in a label, and opening the equipment screen
 * with a full list. The first counts heap allocations and fails if there are any. The second
 * builds an engine, a made-up item list, an account and the menu for every iteration with the
 * timer paused, and times only the opening and the frame after it. The item registries are static,
 * so they are unloaded both before and after each round.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "game/game_settings/blueprint_importer.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/sprite_registry.h"
#include "game/network/player_account.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/ui/menu_templates.h"
#include "game/ui/number_text.h"
#include "game/ui/shared_panels.h"
#include "ui/label.h"

namespace {

using Vellgard::ITEM_TYPE;

// A number shown every frame: the label's storage is reused, so nothing is allocated.
void BM_NumberTextSetText(benchmark::State& state) {
  ui::Label label;
  // In plain decimal this takes eleven characters, as many as any 32-bit integer needs. It is done
  // before the count starts, so that growth is not charged to the loop.
  Vellgard::NumberText::SetText(label, std::int32_t{-2147483647});  // the storage grows once
  std::int32_t n = 0;
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) {
    Vellgard::NumberText::SetText(label, n);
    n = n * 7 + 12345;
    benchmark::DoNotOptimize(label.text().data());
  }
  const std::size_t allocations = bench::AllocationCount() - before;
  state.counters["allocs/op"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  // Tests the raw total, since one allocation spread over many iterations would hardly show in the
  // average.
  if (allocations != 0) state.SkipWithError("NumberText.SetText allocated");
}
BENCHMARK(BM_NumberTextSetText);

// Opening the equipment screen on a slot of 100 items, half of them owned: the first
// opening builds every card; a later one takes them back from the pool.
void BM_OpenEquipmentScreen(benchmark::State& state) {
  // Argument 0 times the first opening, argument 1 a later one.
  const bool warm = state.range(0) == 1;
  for (auto _ : state) {
    state.PauseTiming();
    {
      // This inner scope destroys the engine and all its objects before the registries are
      // unloaded below, while the timer is paused.
      engine::Engine engine(nullptr, std::make_shared<engine::ManualClock>());
      engine::Screen::SetSize(540, 960);
      Vellgard::GameActionListRegistry::Unload();
      Vellgard::ItemRegistry::Unload();
      auto list = std::make_shared<Vellgard::ItemListSettings>();
      for (int id = 1; id <= 100; ++id) {
        auto item = std::make_shared<Vellgard::ItemSettings>();
        item->category = ITEM_TYPE::HELMET;
        item->id = id;
        item->itemName = "Helmet " + std::to_string(id);
        // The values repeat so that items share pictures, rarities and places in the order. Item 7
        // gets icon_helmet_3, rarity 2, order 0 and 7 HP.
        item->uiSprite = "icon_helmet_" + std::to_string(1 + id % 5);
        item->rarity = 1 + id % 3;
        item->order = id % 7;
        item->statModifiers = {{Vellgard::STAT::HP, id % 9}};
        list->Items.push_back(item);
      }
      auto all = std::make_shared<Vellgard::AllItemSettings>();
      all->Items = {list};
      Vellgard::SharedPanels::Build();
      auto& services = engine::GameObject::Create("Services");
      services.AddComponent<Vellgard::BlueprintImporter>();
      services.AddComponent<Vellgard::ItemRegistry>().allItemList = all;
      services.AddComponent<Vellgard::SpriteRegistry>();
      auto& account = services.AddComponent<Vellgard::PlayerAccount>();
      engine.Step(1.0 / 30);
      auto player = std::make_shared<Vellgard::PlayerDbEntry>();
      player->Inventory.emplace();
      player->Inventory->Helmet = 2;
      player->Funds.emplace();
      // The even ids give 50 owned items, among them the equipped helmet 2. Counts follow id % 30,
      // so item 32 has 2, while items 30, 60 and 90 have 0.
      for (int id = 2; id <= 100; id += 2) {
        Vellgard::UnlockedItemDbEntry owned;
        owned.ItemType = static_cast<std::int32_t>(ITEM_TYPE::HELMET);
        owned.ItemID = id;
        owned.Count = id % 30;
        player->UnlockedItems.push_back(owned);
      }
      account.SetPlayer(player);
      const auto menu = Vellgard::MenuTemplates::Build();
      engine.Step(1.0 / 30);
      Vellgard::InventoryUI& inventory = *menu.equipment.inventory;
      // Listing the helmets builds their cards. Changing to main weapons, of which this list has
      // none, clears them away again, so the timed call has to list them anew.
      if (warm) {
        inventory.ShowItems(ITEM_TYPE::HELMET);
        inventory.ShowItems(ITEM_TYPE::MAIN_WEAPON);
      }
      state.ResumeTiming();
      // The step belongs to the measurement, because work that the interface leaves to the next
      // frame is part of opening the screen.
      inventory.Show(true);
      inventory.ShowItems(ITEM_TYPE::HELMET);
      engine.Step(1.0 / 30);
      state.PauseTiming();
      // Guards the figure: an opening that listed fewer cards would look faster than it is.
      if (inventory.ActiveItems().size() != 100) state.SkipWithError("not every card was listed");
    }
    Vellgard::GameActionListRegistry::Unload();
    Vellgard::ItemRegistry::Unload();
    // The loop expects a running timer at the end of an iteration; the next one pauses it again at
    // once.
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenEquipmentScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
