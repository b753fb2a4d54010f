/*
 * Runs the client's scene against a root server in the same process and plays through a rename,
 * equipment changes, an upgrade, a first fight and the deletion of an account. SetUp clears what
 * earlier tests left in static state, starts the server, hands its addresses to the scene and
 * loads it. LogIn accepts the privacy policy and waits for the player document to reach the
 * screen. After that a test presses buttons or calls the inventory, and Pump steps the engine
 * until the answer has come back over the sockets. Outcomes are compared on both sides, through
 * ServerDocument and ClientDocument.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/sdl/sdl_window.h"
#include "engine/engine.h"
#include "engine/objects.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "game/client/client_scene.h"
#include "game/client/privacy_policy.h"
#include "game/game_settings/item_registry.h"
#include "game/get_external_ip_address.h"
#include "game/mobile/game_services_manager.h"
#include "game/network/client/client_requests_master_server.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/player_account.h"
#include "game/services/i_character_screen.h"
#include "game/services/i_controls_help.h"
#include "game/services/i_loading_overlay.h"
#include "game/services/i_menu_screens.h"
#include "game/ui/character_ui.h"
#include "game/ui/cheat_sheet.h"
#include "game/ui/confirmation_delete_pop_up.h"
#include "game/ui/inventory/inventory_ui.h"
#include "game/ui/inventory/item_detail.h"
#include "game/ui/loading_manager.h"
#include "game/ui/main_menu.h"
#include "game/ui/name_pop_up_ui.h"
#include "game/ui/player_button.h"
#include "game/ui/pop_up_message.h"
#include "game/ui/settings_ui.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/valhalla_instructions.h"
#include "platform/config.h"
#include "platform/game_service_desktop.h"
#include "platform/stored_settings.h"
#include "support/frame_pump.h"
#include "support/root_server/stand_in_root_server.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace Vellgard {
namespace {

// The menus against the stand-in root server over real loopback sockets, in the client's own
// scene: from the login to the real character screen, its requests, and the fight.
class MenusOverSockets : public testing::Test {
 protected:
  // Game time per step. It is separate from the limit Pump takes, which is in real seconds because
  // the replies travel over sockets.
  static constexpr double kFrame = 1.0 / 30;

  MenusOverSockets() : window_(support::ScreenshotWindow(540, 960)) {}

  void SetUp() override {
    engine::Screen::SetSize(540, 960);
    // With 0, setenv keeps a path that is already set, so the fresh start comes from DeleteAll and
    // not from a new file.
    setenv("VELLGARD_SETTINGS_DB", (settingsDir.Path() / "settings.db").c_str(), 0);
    platform::StoredSettings::Default().DeleteAll();
    // The four connections are static, so what an earlier test left in them is dropped before the
    // new server is used.
    for (auto* tier :
         {&DynamicZull::Root(), &DynamicZull::Data(), &DynamicZull::Chat(), &DynamicZull::Voice()})
      tier->ResetConnection();
    // The server takes its salt from the client's own config, because both ends must derive the
    // same key to read each other.
    server = std::make_unique<support::StandInRootServer>(platform::Config::Default().AesSalt());
    GameServicesManager::SetService(std::make_shared<platform::DesktopGameService>());
    // Static too, so an address found in an earlier test is cleared before the scene loads.
    GetExternalIPAddress::IP.clear();
    ClientRequestsMasterServer::EnterGame();  // a match an earlier test left is not this start's
    ClientSceneOptions options;
    // The addresses and the port come from the running server, so it has to exist before the scene
    // is registered with them.
    options.rootAddressLookupUrl = server->LookupUrl();
    options.rootPort = server->Port();
    options.publicAddressUrl = server->EchoUrl();
    // LoadScene goes by name, so the scene has to be registered first.
    ClientScene::Register(options);
    engine::SceneManager::LoadScene(ClientScene::kName);
    engine.Step(kFrame);
  }

  void TearDown() override {
    // The client's side hangs up while the server still stands. Only then is the server destroyed,
    // and one more frame runs before the services are reset, so that frame can still reach them.
    for (auto* tier :
         {&DynamicZull::Root(), &DynamicZull::Data(), &DynamicZull::Chat(), &DynamicZull::Voice()})
      tier->Connection->Disconnect();
    server.reset();
    engine.Step(kFrame);
    CharacterScreen::Reset();
    MenuScreens::Reset();
    ControlsHelp::Reset();
    LoadingOverlay::Reset();
    GameServicesManager::SetService(nullptr);
  }

  // Steps frames until the condition holds or the real time runs out, and reports whether it held.
  // A condition that is always false turns it into a plain wait, as at the end of LogIn.
  bool Pump(const std::function<bool()>& done, double realSeconds = 10) {
    return support::PumpFrames(engine, done, realSeconds, kFrame);
  }

  // Accepts the privacy policy and waits for the login's character screen.
  void LogIn() {
    ASSERT_TRUE(
        Pump([] { return PrivacyPolicy::Instance() != nullptr && PrivacyPolicy::Instance()->IsVisible(); }));
    PrivacyPolicy::Instance()->acceptButton->Press();
    ASSERT_TRUE(Pump([] {
      const auto* account = PlayerAccount::Instance().Get();
      // The document alone isn't enough: the name on the button shows that the character screen
      // has taken it up.
      return account != nullptr && account->PlayerData() && PlayerButton::Instance()->nameText->text() != "";
    })) << "no login";
    // The result is ignored on purpose; this just lets the frames that follow the login run.
    Pump([] { return false; }, 0.1);
  }

  // Finds the player by the id the client was given, so the login must be complete. It returns the
  // server's own record, not a copy, and the upgrade steps rely on that to hand out coins and
  // cards.
  PlayerDbEntry& ServerDocument() { return *server->Players().Find(PlayerAccount::Instance()->PlayerID()); }
  PlayerDbEntry& ClientDocument() { return *PlayerAccount::Instance()->PlayerData(); }
  void Screenshot(const std::string& file) {
    EXPECT_TRUE(support::WorldScreenshot(window_->renderer(), file));
  }

  // Members are destroyed from the bottom up: the server first, then the window, the engine and
  // finally this directory.
  support::TempDir settingsDir;
  engine::Engine engine;
  std::unique_ptr<engine::sdl::SdlWindow> window_;
  std::unique_ptr<support::StandInRootServer> server;
};

// One login carries the whole run, so the parts depend on their order: the unequip step puts item
// 40 back on, and the inventory opened for equipping stays open until the upgrade is done.
TEST_F(MenusOverSockets, RenameEquipUpgradeAndFightFromTheRealMenu) {
  LogIn();
  EXPECT_EQ(PlayerButton::Instance()->nameText->text(), PlayerDbEntry::DEFAULT_PLAYER_NAME);
  ASSERT_TRUE(CheatSheet::Instance()->IsVisible()) << "a fresh install starts with the controls help";
  CheatSheet::Instance()->okButton->Press();
  Screenshot("socket_character_hub.png");

  // Rename: the server trims the name and the button shows what it stored.
  PlayerButton::Instance()->button->Press();
  NamePopupUI& popup = *NamePopupUI::Instance();
  ASSERT_TRUE(popup.IsVisible());
  popup.playerNameInput->SetText("  Ragnar  ");
  // Setting the text from code stands in for typing, so the event for leaving the field is raised
  // by hand.
  popup.playerNameInput->onEndEdit.Invoke(popup.playerNameInput->text());
  popup.saveButton->Press();
  // The button shows the stored name, so waiting for it covers the whole round trip to the server.
  ASSERT_TRUE(Pump([] { return PlayerButton::Instance()->nameText->text() == "Ragnar"; }));
  EXPECT_EQ(ServerDocument().Name, "Ragnar");
  EXPECT_FALSE(popup.IsVisible());

  // Equip the shield as the main weapon: it was the off-hand, so both sides clear it.
  InventoryUI& inventory = *InventoryUI::Instance();
  MainMenu::Instance()->equipmentButton->Press();
  ASSERT_TRUE(inventory.IsVisible());
  const auto shield = ItemRegistry::Instance()->GetItem(ITEM_TYPE::MAIN_WEAPON, 11);
  inventory.EnableInventoryItemOnServer(ITEM_TYPE::MAIN_WEAPON, shield);
  ASSERT_TRUE(Pump([&] { return ClientDocument().Inventory->MainWeapon == 11; }));
  EXPECT_EQ(ServerDocument().Inventory->MainWeapon, 11);
  // Item 11 can't be in both hands: putting it in the main hand leaves 0 in the off-hand on either
  // side.
  EXPECT_EQ(ServerDocument().Inventory->OffHandWeapon, 0);
  EXPECT_EQ(ClientDocument().Inventory->OffHandWeapon, 0);
  // Unequip: the empty weapon goes back on.
  inventory.EquipEmpty(ITEM_TYPE::MAIN_WEAPON);
  // For the main hand, empty means item 40, unlike the off-hand, which was cleared to 0.
  ASSERT_TRUE(Pump([&] { return ClientDocument().Inventory->MainWeapon == 40; }));
  EXPECT_EQ(ServerDocument().Inventory->MainWeapon, 40);
  // A weapon the player does not own is refused with the server's text.
  inventory.EnableInventoryItemOnServer(ITEM_TYPE::MAIN_WEAPON,
                                        ItemRegistry::Instance()->GetItem(ITEM_TYPE::MAIN_WEAPON, 4));
  // A refusal brings no new equipment value to wait for, so the pop-up marks the arrival of the
  // reply.
  ASSERT_TRUE(Pump([] { return PopUpMessage::Instance()->IsVisible(); }));
  EXPECT_EQ(PopUpMessage::Instance()->text->text(), "Item not owned");
  PopUpMessage::Instance()->Hide();

  // Upgrade the sword with cards and coins given on both sides.
  for (PlayerDbEntry* doc : {&ServerDocument(), &ClientDocument()}) {
    // Both copies get the same coins and cards, so the sums checked after the upgrade can be
    // compared on either side.
    doc->Funds->Coins = 1000;
    for (auto& owned : doc->UnlockedItems)
      if (owned.ItemType == 7 && owned.ItemID == 40) owned.Count = 25;
  }
  ItemDetail& detail = *ItemDetail::Instance();
  detail.SetNShow(ItemRegistry::Instance()->GetItem(ITEM_TYPE::MAIN_WEAPON, 40), nullptr);
  detail.upgradeButton->Press();
  detail.upgradeButton->Press();  // ignored while the first is out
  ASSERT_TRUE(Pump([&] { return detail.itemInstance.Level == 2; }));
  // One upgrade costs 150 here, and 1000 - 150 = 850. Had the second press been carried out as
  // well, the sums would be lower.
  EXPECT_EQ(ClientDocument().Funds->Coins, 850);
  EXPECT_EQ(ServerDocument().Funds->Coins, 850);
  for (const auto& owned : ServerDocument().UnlockedItems) {
    if (owned.ItemType == 7 && owned.ItemID == 40) {
      EXPECT_EQ(owned.Level, 2);
    }
  }
  Screenshot("socket_item_detail_upgraded.png");
  detail.Hide();
  inventory.Hide();

  // Fight: the instructions first, then the request for Valhalla.
  support::StandInRootServer::GameServerReply silent;
  // With no reply to the request, the client stays on the loading panel, which the last check of
  // this test looks for.
  silent.Silent = true;
  server->SetGameServerReply(silent);
  MainMenu::Instance()->fightButton->Press();
  // A wait without a condition: a request sent too early would have had time to reach the server,
  // and the list must still be empty.
  Pump([] { return false; }, 0.1);
  EXPECT_TRUE(server->GameServerRequests().empty());
  ValhallaInstructions* instructions = engine::FindObjectOfType<ValhallaInstructions>();
  ASSERT_NE(instructions, nullptr);
  Screenshot("socket_valhalla_instructions.png");
  instructions->acceptButton->Press();
  ASSERT_TRUE(Pump([&] { return !server->GameServerRequests().empty(); }));
  // The whole list is compared, so this also shows that accepting sent one request and not two.
  EXPECT_EQ(server->GameServerRequests(), (std::vector<int32_t>{1}));
  EXPECT_TRUE(LoadingManager::Instance()->IsShown());
}

TEST_F(MenusOverSockets, DeletingTheAccountWipesTheDeviceAndStartsOver) {
  LogIn();
  // Copied before the deletion, because the account no longer holds this id afterwards and the
  // server is searched for it.
  const std::string oldId = PlayerAccount::Instance()->PlayerID();
  ASSERT_FALSE(oldId.empty());
  MainMenu::Instance()->settingsButton->Press();
  SettingsUI::Instance()->deleteButton->Press();
  ConfirmationDeletePopUp& confirm = *ConfirmationDeletePopUp::Instance();
  confirm.inputField->SetText("DELETE");
  confirm.confirmButton->Press();
  // The waits follow the order of events: the server drops the player, then the client is back at
  // the privacy policy. Only then are the stored keys checked.
  ASSERT_TRUE(Pump([&] { return server->Players().Find(oldId) == nullptr; }));
  // The client starts again from its beginning, with nothing of the old player stored.
  ASSERT_TRUE(
      Pump([] { return PrivacyPolicy::Instance() != nullptr && PrivacyPolicy::Instance()->IsVisible(); }));
  auto& settings = platform::StoredSettings::Default();
  EXPECT_FALSE(settings.HasKey(PlayerAccount::PLAYER_ID_PREF_KEY));
  EXPECT_FALSE(settings.HasKey(TutorialManager::STAGE_KEY));
  PrivacyPolicy::Instance()->acceptButton->Press();
  // The server's list covers both logins of this test: entry 0 is the one before the deletion,
  // entry 1 the one after the restart.
  ASSERT_TRUE(Pump([&] { return server->Logins().size() == 2; }));
  EXPECT_EQ(*server->Logins()[1].Find("userid"), "");
}

}  // namespace
}  // namespace Vellgard
