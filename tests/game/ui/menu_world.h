/*
 * Builds a small menu scene for tests and drives it by hand. The constructor clears the static UI
 * and registry state, builds the panels and canvas, fills the registries in code and puts a player
 * on the account. Tests then advance frames with Step, give input through TapOn and PressBack, and
 * read the result from the account's player document. Since the event system, back-key stack,
 * registries and loading overlay are static, two worlds alive at once would share them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/item_settings.h"
#include "game/game_settings/sprite_registry.h"
#include "game/network/player_account.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/services/i_loading_overlay.h"
#include "game/ui/back_key_stack.h"
#include "game/ui/loading_overlay_service.h"
#include "game/ui/shared_panels.h"
#include "platform/stored_settings.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"
#include "ui/canvas.h"
#include "ui/event_system.h"
#include "ui/rect_transform.h"

namespace Vellgard::test {

// A menu scene on a stepped clock: the shared panels, a screen canvas, a small catalogue
// (an upgradable sword 40 of rarity Rare, a plain hair 16 of rarity Common, an upgradable
// amulet 3 of rarity Legendary) and a player with 100 coins, 50 gems and three cards of the
// sword at level 1.
class MenuWorld {
 public:
  // The engine takes clock, and settings opens its file under dir, so clock must stay declared
  // before engine and dir before settings: members are initialised in declaration order.
  MenuWorld()
      : clock(std::make_shared<engine::ManualClock>()), engine(nullptr, clock), settings(dir / "menu.db") {
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
    BackKeyStack::Entries().clear();
    GameActionListRegistry::Unload();
    ItemRegistry::Unload();
    panels = SharedPanels::Build();
    panels.loading->Hide();
    LoadingOverlay::Set(std::make_shared<LoadingOverlayService>());
    auto& screens = ui::CreateUiObject("Screens");
    screens.AddComponent<ui::Canvas>();
    canvas = &screens;

    // The sprite name follows the category: amulet 3 gets icon_amulet_3, weapon 40 gets
    // icon_main_weapon_40. Anything but an amulet takes the weapon prefix, so the hair is built by
    // hand.
    auto upgradable = [](ITEM_TYPE category, std::int32_t id, std::int32_t rarity, std::string name) {
      auto item = std::make_shared<ItemSettings>();
      item->category = category;
      item->id = id;
      item->rarity = rarity;
      item->itemName = std::move(name);
      item->uiSprite = "icon_" + std::string(category == ITEM_TYPE::AMULET ? "amulet_" : "main_weapon_") +
                       std::to_string(id);
      item->statModifiers = {{STAT::DMG, 5}};
      return item;
    };
    auto weapons = std::make_shared<ItemListSettings>();
    weapons->Items = {upgradable(ITEM_TYPE::MAIN_WEAPON, 40, 2, "Axe of Tyr")};
    auto amulets = std::make_shared<ItemListSettings>();
    amulets->Items = {upgradable(ITEM_TYPE::AMULET, 3, 3, "Eye of Odin")};
    auto hair = std::make_shared<ItemListSettings>();
    auto braids = std::make_shared<ItemSettings>();
    braids->category = ITEM_TYPE::HAIR;
    braids->id = 16;
    braids->rarity = 1;
    braids->itemName = "Braids";
    braids->uiSprite = "icon_hair_16";
    hair->Items = {braids};
    auto all = std::make_shared<AllItemSettings>();
    all->Items = {weapons, amulets, hair};
    auto& registries = engine::GameObject::Create("Registries");
    registries.AddComponent<ItemRegistry>().allItemList = all;
    registries.AddComponent<SpriteRegistry>();
    account = &registries.AddComponent<PlayerAccount>();
    account->SetSettings(&settings);
    auto player = std::make_shared<PlayerDbEntry>();
    player->Name = "Sigrid";
    player->Inventory.emplace();
    player->Funds.emplace();
    player->Funds->Coins = 100;
    player->Funds->Gems = 50;
    player->ActiveQuest.emplace();
    UnlockedItemDbEntry sword;
    sword.ItemType = static_cast<std::int32_t>(ITEM_TYPE::MAIN_WEAPON);
    sword.ItemID = 40;
    sword.Count = 3;
    player->UnlockedItems.push_back(sword);
    account->SetPlayer(player);
    // The first frame runs only now, when the registry has its list and the account its settings
    // and player.
    Step();
  }
  // Runs before the members are destroyed, so the static state is dropped while the engine still
  // exists.
  ~MenuWorld() {
    LoadingOverlay::Reset();
    BackKeyStack::Entries().clear();
    ui::EventSystem::Reset();
    GameActionListRegistry::Unload();
    ItemRegistry::Unload();
  }

  void Step(double seconds = 1.0 / 30) { engine.Step(seconds); }
  // Adds whole frames until the time is reached, so it may overshoot: 0.05 gives two steps, about
  // 0.067 s. Zero or less steps nothing.
  void StepFor(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30) Step();
  }
  PlayerDbEntry& Player() { return *account->PlayerData(); }
  std::int32_t Coins() { return Player().Funds->Coins; }
  static void TapOn(const engine::GameObject& widget) {
    ui::EventSystem::Tap(widget.GetComponent<ui::RectTransform>()->WorldRect().center());
  }
  // The back key, as the exit manager runs it: the latest panel's close action.
  static void PressBack() {
    auto& entries = BackKeyStack::Entries();
    if (entries.empty()) return;
    // A copy, since the action may take its own entry off the stack while it runs. Nothing is
    // popped here.
    const auto action = entries.back();
    action();
  }

  std::shared_ptr<engine::ManualClock> clock;
  engine::Engine engine;
  support::TempDir dir;
  platform::StoredSettings settings;
  vellgard_test::LogLines log;
  SharedPanels panels;
  engine::GameObject* canvas = nullptr;
  PlayerAccount* account = nullptr;
};

}  // namespace Vellgard::test
