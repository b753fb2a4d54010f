/*
 * Starts the demo's windows against an in-process package server and walks through them in one
 * test, from the games list to a created lobby, saving a picture at each stop. The demo opens the
 * connection itself, so the fixture clears Zull's global state first and then pumps frames until
 * the client is connected. Windows are opened through click handlers, and anything that depends on
 * the server is awaited before it is checked or drawn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/screen.h"
#include "platform/config.h"
#include "support/frame_pump.h"
#include "support/package_server/package_server.h"
#include "support/package_server/package_windows_demo.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "tessel/ui_samples/rooms/games_list_ui_item.h"
#include "tessel/zull/zull.h"
#include "ui/event_system.h"

namespace Tessel::MasterServer {
namespace {

// The demo program's windows against the package server over loopback, each drawn alone
// with SDL's dummy driver, opened the way a user opens them.
class DemoWindows : public testing::Test {
 protected:
  DemoWindows() {
    engine::Screen::SetSize(720, 1280);
    ui::EventSystem::Reset();
    Zull::Events().Destroy();
    Zull::ResetAllConnections();
    // The demo is optional so that it can be built here, after the global state is cleared, and
    // not along with the other members.
    demo.emplace(server, &settings);
    EXPECT_TRUE(Pump([] { return Zull::Connection()->IsConnected(); }));
  }
  ~DemoWindows() override {
    // The demo goes while the engine, server and settings it works with still exist. The 0.1 s of
    // frames that follow let the sockets finish before the connections are reset.
    demo.reset();
    Pump([] { return false; }, 0.1);
    Zull::ResetAllConnections();
  }

  bool Pump(const std::function<bool()>& done, double realSeconds = 10) {
    return support::PumpFrames(engine, done, realSeconds);
  }
  // Skips inactive rows, since the list can hold rows that are not shown. The names come in the
  // list's own order, which the test compares too.
  std::vector<std::string> ListedGames() {
    std::vector<std::string> names;
    demo->rooms.gamesList->Items()->Iterate([&](GamesListUiItem& row) {
      if (row.gameObject().activeSelf()) names.push_back(row.Name->text());
    });
    return names;
  }
  void Shoot(std::vector<engine::GameObject*> keep, const std::string& file) {
    support::ShowOnly(keep);
    // One frame runs after the other windows are hidden, so that the picture is taken from the new
    // state.
    engine.Step(1.0 / 30);
    EXPECT_TRUE(support::Screenshot(screen->renderer(), file)) << file;
  }

  std::unique_ptr<engine::sdl::SdlWindow> screen = support::ScreenshotWindow(720, 1280);
  engine::Engine engine;
  support::PackageServer server{platform::Config::Default().AesSalt()};
  support::TempDir dir;
  // The file lies in the temporary directory, so "dir" has to be declared before this member and
  // is removed after it.
  platform::StoredSettings settings{dir / "settings.db"};
  std::optional<support::PackageWindowsDemo> demo;
};

TEST_F(DemoWindows, EachWindowOpensOnTheServersData) {
  auto& list = *demo->rooms.gamesList;
  ASSERT_TRUE(Pump([&] { return ListedGames().size() == 2; }));
  EXPECT_EQ(ListedGames(), (std::vector<std::string>{"Open hall", "Locked hall"}));
  Shoot({&list.gameObject()}, "demo_games_list.png");

  list.OnCreateGameClick();
  EXPECT_TRUE(demo->rooms.createGame->gameObject().activeSelf());
  Shoot({&demo->rooms.createGame->gameObject()}, "demo_create_game.png");

  auto& account = demo->account;
  // These two stay in both account pictures. Each form is added for its own shot, and the login
  // form is taken out again so that it does not appear in the registration picture.
  std::vector<engine::GameObject*> bar = {&account.quickAuth->gameObject(), &account.lamp->gameObject()};
  EXPECT_EQ(account.lamp->Text->text(), "Connected");
  account.quickAuth->OnLoginClick();
  ASSERT_TRUE(account.login->gameObject().activeSelf());
  bar.push_back(&account.login->gameObject());
  Shoot(bar, "demo_login.png");
  bar.pop_back();
  account.quickAuth->OnRegisterClick();
  ASSERT_TRUE(account.registration->gameObject().activeSelf());
  bar.push_back(&account.registration->gameObject());
  Shoot(bar, "demo_register.png");

  // Found by its name and fired through onClick, so this also checks that the demo has wired the
  // button to the creation form.
  list.transform().Find("New Lobby")->gameObject().GetComponent<ui::Button>()->onClick.Invoke();
  auto& form = *demo->lobbies.create;
  ASSERT_TRUE(form.gameObject().activeSelf());
  form.Name->SetText("Mead Hall");
  Shoot({&form.gameObject()}, "demo_lobby_create.png");
  form.OnCreateClick();
  ASSERT_TRUE(Pump([&] { return demo->lobbies.lobby->gameObject().activeSelf(); }));
  // This is the first lobby on a fresh server, hence id 1.
  ASSERT_NE(server.Lobby(1), nullptr);
  EXPECT_EQ(server.Lobby(1)->LobbyName, "Mead Hall");
  Shoot({&demo->lobbies.lobby->gameObject()}, "demo_lobby.png");
}

}  // namespace
}  // namespace Tessel::MasterServer
