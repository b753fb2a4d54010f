/*
 * Sets up the menu screens for tests without a root server. The constructor empties the stored
 * settings, installs the recorder for the hub's calls and the loading overlay, adds the registry
 * and account components, and only then builds the menus and points the character and inventory
 * screens at a fake connection. A test calls LogIn to put a player document in the account,
 * presses buttons, steps the clock and reads the recorders. The services are shared by the whole
 * process, so the destructor resets them for the next fixture.
 */
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../shared_panels_fixture.h"
#include "engine/game_object.h"
#include "game/game_settings/animation_registry.h"
#include "game/game_settings/blueprint_importer.h"
#include "game/game_settings/item_registry.h"
#include "game/game_settings/sprite_registry.h"
#include "game/network/client/client_requests_game_server.h"
#include "game/network/data_packets/player_db_entry.h"
#include "game/network/player_account.h"
#include "game/player/game_actions/game_action_list_registry.h"
#include "game/services/i_controls_help.h"
#include "game/services/i_hub_screens.h"
#include "game/services/i_loading_overlay.h"
#include "game/ui/loading_overlay_service.h"
#include "game/ui/menu_services.h"
#include "game/ui/menu_templates.h"
#include "platform/stored_settings.h"
#include "support/fake_root_connection.h"
#include "support/temp_dir.h"

namespace Vellgard::test {

// The screens other areas build, written down as "<call>" lines.
struct HubLog : IHubScreens {
  // Calls are appended in order and not cleared by the fixture, so a test reads back() for the
  // newest one.
  std::vector<std::string> calls;
  void RefreshFunds() override { calls.push_back("funds"); }
  void RefreshDailyRewardButton() override { calls.push_back("daily button"); }
  void RefreshChallengesNotifications() override { calls.push_back("challenge badges"); }
  void ShowChallenges() override { calls.push_back("challenges"); }
  void LoadNShowRanking() override { calls.push_back("ranking"); }
  void ShowTouchControls(bool show) override { calls.push_back(show ? "touch shown" : "touch hidden"); }
};

// The game-server request as the menu asks for it, without a root server.
class RecordingRequests final : public ClientRequestsGameServer {
 public:
  // Only counts, so a test can see that the menu asked for rooms and how often.
  void RequestRooms() override { ++requests; }
  int requests = 0;
};

// The menu screens on a stepped clock, over the shared panels, the real content registries,
// fresh stored settings and a player document; root requests go to a fake connection.
class MenuFixture {
 public:
  MenuFixture() {
    // Being static, the directory is made once per process and outlives the single fixture;
    // DeleteAll below is what gives each test an empty store.
    static support::TempDir settingsDir;
    // The 0 tells setenv to keep a path that is already set.
    setenv("VELLGARD_SETTINGS_DB", (settingsDir / "settings.db").c_str(), 0);
    platform::StoredSettings::Default().DeleteAll();
    // The registries are unloaded here as well as in the destructor, so content loaded by a test
    // that doesn't use this fixture isn't carried in either.
    GameActionListRegistry::Unload();
    ItemRegistry::Unload();
    hub = std::make_shared<HubLog>();
    HubScreens::Set(hub);
    LoadingOverlay::Set(std::make_shared<LoadingOverlayService>());
    auto& services = engine::GameObject::Create("Services");
    services.AddComponent<BlueprintImporter>();
    services.AddComponent<AnimationRegistry>();
    registry = engine::Ref<ItemRegistry>(&services.AddComponent<ItemRegistry>());
    services.AddComponent<SpriteRegistry>();
    account = engine::Ref<PlayerAccount>(&services.AddComponent<PlayerAccount>());
    requests = engine::Ref<RecordingRequests>(&services.AddComponent<RecordingRequests>());
    // The services get a frame of their own before the menus that use them are built.
    shared.Step();
    menu = MenuTemplates::Build();
    MenuServices::Register();
    menu.character->SetConnection(root);
    menu.equipment.inventory->SetConnection(root);
    shared.Step();
  }
  ~MenuFixture() {
    HubScreens::Reset();
    CharacterScreen::Reset();
    MenuScreens::Reset();
    ControlsHelp::Reset();
    LoadingOverlay::Reset();
    GameActionListRegistry::Unload();
    ItemRegistry::Unload();
  }

  // A document wearing the default outfit, owning what `owned` adds, with some coins.
  static std::shared_ptr<PlayerDbEntry> Player(std::vector<UnlockedItemDbEntry> owned = {}) {
    auto player = std::make_shared<PlayerDbEntry>();
    player->Name = PlayerDbEntry::DEFAULT_PLAYER_NAME;
    player->Inventory.emplace();
    player->Inventory->Beard = 5;
    player->Inventory->Hair = 16;
    player->Inventory->Torso = 4;
    player->Inventory->MainWeapon = 40;
    player->Inventory->OffHandWeapon = 11;
    player->Funds.emplace();
    player->Funds->Coins = 1000;
    player->ActiveQuest.emplace();
    // These entries mirror the outfit above, so everything worn is also owned. Item 11 is worn in
    // the off-hand but owned as MAIN_WEAPON, the type that covers both hands.
    for (auto [type, id] : {std::pair{ITEM_TYPE::BEARD, 5},
                            {ITEM_TYPE::HAIR, 16},
                            {ITEM_TYPE::TORSO, 4},
                            {ITEM_TYPE::MAIN_WEAPON, 40},
                            {ITEM_TYPE::MAIN_WEAPON, 11}})
      player->UnlockedItems.push_back(Owned(type, id));
    // Extra entries are appended without looking for duplicates: passing main weapon 40 here would
    // leave two entries for it.
    for (auto& entry : owned) player->UnlockedItems.push_back(entry);
    return player;
  }
  static UnlockedItemDbEntry Owned(ITEM_TYPE type, std::int32_t id, std::int32_t cards = 1,
                                   std::int32_t level = 1) {
    UnlockedItemDbEntry entry;
    entry.ItemType = static_cast<std::int32_t>(type);
    entry.ItemID = id;
    entry.Count = cards;
    entry.Level = level;
    return entry;
  }

  // Sets the document and shows the character screen, as the login does.
  void LogIn(std::shared_ptr<PlayerDbEntry> player = Player()) {
    // The default argument is evaluated on each call, so two plain logins don't share a document.
    account->SetPlayer(std::move(player));
    menu.character->Show(true);
    shared.Step();
  }
  // Needs a document to be set first, since the result of PlayerData() is dereferenced unchecked.
  PlayerDbEntry& Document() { return *account->PlayerData(); }
  std::shared_ptr<const CompleteItem> Item(ITEM_TYPE type, std::int32_t id) {
    return registry->GetItem(type, id);
  }
  void Step(double seconds = 1.0 / 30) { shared.Step(seconds); }

  // Declared first, so it is built before the other members and destroyed after them.
  SharedPanelsFixture shared;
  std::shared_ptr<HubLog> hub;
  std::shared_ptr<vellgard_test::FakeRootConnection> root =
      std::make_shared<vellgard_test::FakeRootConnection>();
  engine::Ref<ItemRegistry> registry;
  engine::Ref<PlayerAccount> account;
  engine::Ref<RecordingRequests> requests;
  MenuTemplates menu;
};

}  // namespace Vellgard::test
