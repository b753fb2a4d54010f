#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_window.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "game/client/client_scene.h"
#include "game/client/current_client_version.h"
#include "game/client/privacy_policy.h"
#include "game/get_external_ip_address.h"
#include "game/mobile/game_services_manager.h"
#include "game/network/client/client_requests_master_server.h"
#include "game/network/data_packets/player_db_entry.h"
#include "game/network/master_server_generic/dynamic_connection_to_master.h"
#include "game/network/master_server_generic/dynamic_zull.h"
#include "game/network/player_account.h"
#include "game/services/i_character_screen.h"
#include "game/services/i_loading_overlay.h"
#include "game/ui/loading_manager.h"
#include "platform/config.h"
#include "platform/game_service_desktop.h"
#include "platform/stored_settings.h"
#include "support/frame_pump.h"
#include "support/root_server/stand_in_root_server.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/label.h"

namespace Vellgard {
namespace {

// Counts the refreshes of the character screen and shows who is logged in.
class CharacterScreenProbe final : public ICharacterScreen {
 public:
  // The label may be null, in which case refreshes are still counted but no text is written.
  explicit CharacterScreenProbe(engine::Ref<ui::Label> label) : label_(label) {}
  // Hiding the screen is not a refresh. The counter goes up before the account is looked at, so a
  // refresh without player data counts too, and a player without a name shows as "?".
  void Show(bool show) override {
    if (!show) return;
    ++refreshes;
    auto* account = PlayerAccount::Instance().Get();
    if (label_ != nullptr && account && account->PlayerData())
      label_->SetText("logged in as " + account->PlayerData()->Name.value_or("?"));
  }
  void RefreshKills() override {}
  int refreshes = 0;

 private:
  engine::Ref<ui::Label> label_;
};

// The whole client road against the stand-in root server over real loopback sockets, from
// fresh settings to the refreshed character screen, in the client's own scene, drawn with
// SDL's dummy driver.
class ClientSession : public testing::Test {
 protected:
  // Engine time per frame in seconds, about 0.033.
  static constexpr double kFrame = 1.0 / 30;

  ClientSession() : window_(support::ScreenshotWindow(720, 1280)) {}

  void SetUp() override {
    engine::Screen::SetSize(720, 1280);
    setenv("VELLGARD_SETTINGS_DB", (settingsDir.Path() / "settings.db").c_str(), 0);
    platform::StoredSettings::Default().DeleteAll();
    // The tiers are process-wide objects, so each gets a new connection here rather than one left
    // from earlier use.
    for (auto* tier : {&DynamicZull::Root(), &DynamicZull::Data(), &DynamicZull::Chat(), &DynamicZull::Voice()})
      tier->ResetConnection();
    server = std::make_unique<support::StandInRootServer>(platform::Config::Default().AesSalt());
    GameServicesManager::SetService(std::make_shared<platform::DesktopGameService>());
    GetExternalIPAddress::IP.clear();

    ClientSceneOptions options;
    // The scene calls this to get its character screen. The fixture keeps a shared reference so
    // that the test can read the counter; character stays null until the call has happened.
    options.characterScreen = [this](engine::Ref<ui::Label> who) {
      character = std::make_shared<CharacterScreenProbe>(who);
      return character;
    };
    options.rootAddressLookupUrl = server->LookupUrl();
    options.rootPort = server->Port();
    options.publicAddressUrl = server->EchoUrl();
    ClientScene::Build(options);
  }

  void TearDown() override {
    // The client side closes first, then the server goes, and one more frame runs while the
    // character screen and overlay services are still registered. Resetting them before that step
    // would leave the frame without them.
    for (auto* tier : {&DynamicZull::Root(), &DynamicZull::Data(), &DynamicZull::Chat(), &DynamicZull::Voice()})
      tier->Connection->Disconnect();
    server.reset();
    engine.Step(kFrame);
    CharacterScreen::Reset();
    LoadingOverlay::Reset();
    GameServicesManager::SetService(nullptr);
  }

  // Returns true once done holds, or false when realSeconds run out, which is why waits that
  // matter are wrapped in ASSERT_TRUE. A condition that keeps returning false simply lets the
  // given time pass.
  bool Pump(const std::function<bool()>& done, double realSeconds = 10) {
    return support::PumpFrames(engine, done, realSeconds, kFrame);
  }

  // A failed picture is reported but does not stop the test.
  void Screenshot(const std::string& file) { EXPECT_TRUE(support::Screenshot(window_->renderer(), file)); }

  // Members are destroyed in reverse order, so the window goes before the engine, and the settings
  // directory goes last.
  support::TempDir settingsDir;
  engine::Engine engine;
  std::unique_ptr<engine::sdl::SdlWindow> window_;
  std::unique_ptr<support::StandInRootServer> server;
  std::shared_ptr<CharacterScreenProbe> character;
};

bool OverlayShown() { return LoadingManager::Instance()->IsShown(); }

TEST_F(ClientSession, FreshStartThroughPrivacyGateToLoginAndBackAfterTheServerDrops) {
  auto& settings = platform::StoredSettings::Default();
  // The policy singleton may not exist in the first frames, so null is tested before visibility.
  ASSERT_TRUE(Pump([] { return PrivacyPolicy::Instance() != nullptr && PrivacyPolicy::Instance()->IsVisible(); }));
  // Nothing is tried before the policy is accepted.
  Pump([] { return false; }, 0.3);
  EXPECT_TRUE(server->Logins().empty());
  EXPECT_FALSE(DynamicZull::Root().Connection->IsConnecting() || DynamicZull::Root().Connection->IsConnected());
  Screenshot("privacy_gate.png");

  // Accepting is what opens the way to the network: the flag is stored at once, and the login
  // follows in later frames.
  PrivacyPolicy::Instance()->acceptButton->Press();
  EXPECT_EQ(settings.GetInt("privacyPolicy12gaweg234r3fawfefawefaw", 0), 1);
  // The count is compared exactly, so a login that refreshed the screen twice between two checks
  // would time out here.
  ASSERT_TRUE(Pump([&] { return character->refreshes == 1; })) << "no login";

  ASSERT_EQ(server->Logins().size(), 1u);
  const auto& first = server->Logins()[0];
  std::vector<std::string> keys;
  for (const auto& [key, value] : first) keys.push_back(key);
  // Comparing vectors checks the order of the fields as well as their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"userid", "playGamesID", "version", "versionHash", "IP", "platform",
                                            "model", "screenSize"}));
  EXPECT_EQ(*first.Find("userid"), "");
  EXPECT_EQ(*first.Find("playGamesID"), "");
  EXPECT_EQ(*first.Find("IP"), "127.0.0.1");
  EXPECT_EQ(*first.Find("platform"), "Android");
  EXPECT_EQ(server->KeyExchanges(), 1);
  ASSERT_EQ(server->Players().size(), 1u);
  // The server's id for the new player must turn up both in the stored settings and in the
  // account. The second login further down sends this same id.
  const std::string playerId = server->Players().begin()->first;
  EXPECT_EQ(settings.GetString("degxqisyrurdkxhachobl50xhkmmljxyOYB"), playerId);
  EXPECT_EQ(PlayerAccount::Instance()->PlayerData()->_id.ToString(), playerId);
  const InventoryDbEntry& worn = *PlayerAccount::Instance()->PlayerData()->Inventory;
  EXPECT_EQ(worn.MainWeapon, 40) << "the stand-in dresses new players from the content files";
  EXPECT_EQ(worn.OffHandWeapon, 11);
  EXPECT_EQ(PlayerAccount::Instance()->PlayerData()->UnlockedItems.size(), 5U);
  EXPECT_TRUE(DynamicZull::Root().Client->Auth->IsLoggedIn());
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(DynamicConnectionToMaster::Instance()->RootServerIP(), "127.0.0.1");

  // The version label gets its ping to the root server.
  ASSERT_TRUE(Pump([&] {
    // The ping is measured after login, so its text arrives some frames later; three seconds is
    // the limit.
    return CurrentClientVersion::Instance()->versionText->text().find(" ms)") != std::string::npos;
  }, 3));
  // The measured time differs from run to run, so the label is blanked to keep it out of the
  // picture.
  CurrentClientVersion::Instance()->versionText->SetText("");
  Screenshot("logged_in_character.png");

  // The server drops the connection: overlay, reconnection, and a login with the stored id.
  server->DisconnectAll();
  // The overlay has to be seen first: waiting for the second refresh alone would not show that the
  // player was told about the drop.
  ASSERT_TRUE(Pump([&] { return OverlayShown(); }));
  ASSERT_TRUE(Pump([&] { return character->refreshes == 2; })) << "no second login";
  ASSERT_EQ(server->Logins().size(), 2u);
  EXPECT_EQ(*server->Logins()[1].Find("userid"), playerId);
  // Still one player after two logins, so the stored id found the existing entry instead of
  // creating another.
  EXPECT_EQ(server->Players().size(), 1u);
  // The new connection negotiates its own key, which brings the count from 1 to 2.
  EXPECT_EQ(server->KeyExchanges(), 2);
  EXPECT_FALSE(OverlayShown());
}

}  // namespace
}  // namespace Vellgard
