// The package's own windows against the package server, both in this process on loopback:
// the games list with a few rooms, the account bar and forms, the lobby and create-game
// windows. Without a display (or with VELLGARD_HEADLESS=1) it runs on the null backend and
// only prints the server's port. Serves until SIGINT or SIGTERM.
#include <iostream>
#include <memory>

#include "engine/application.h"
#include "engine/backends/null/null_backend.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "engine/screen.h"
#include "platform/config.h"
#include "support/package_server/package_server.h"
#include "tessel/ui_samples/auth/account_windows_template.h"
#include "tessel/ui_samples/lobbies/lobby_windows_template.h"
#include "tessel/ui_samples/rooms/rooms_windows_template.h"
#include "tessel/ui_samples/zull_ui_template.h"
#include "tessel/zull/zull.h"
#include "ui/sdl_graphics.h"

int main(int argc, char** argv) {
  engine::Application::SetCommandLineArgs(argc, argv);
  engine::Application::QuitOnSignals();
  std::unique_ptr<engine::Backend> backend;
  if (!platform::Config::Headless() && engine::sdl::SdlBackend::DisplayAvailable()) {
    engine::sdl::WindowSettings settings;
    settings.width = 720;
    settings.height = 1280;
    settings.artFolder = (platform::Config::ContentFolder() / "art").string();
    auto sdl = std::make_unique<engine::sdl::SdlBackend>(
        settings, (platform::Config::ContentFolder() / "sounds").string());
    ui::DrawCanvasesOn(*sdl);
    backend = std::move(sdl);
  } else {
    backend = std::make_unique<engine::NullBackend>();
    engine::Screen::SetSize(720, 1280);
  }
  engine::Engine engine(std::move(backend));
  engine::Application::SetTargetFrameRate(60);

  support::PackageServer server(platform::Config::Default().AesSalt());
  server.AddRoom("Open hall", 10, 3, "", "Fjord");
  server.AddRoom("Locked hall", 4, 1, "sesame", "Glacier");
  namespace ms = Tessel::MasterServer;
  ms::Zull::Connect("127.0.0.1", server.Port(), 5);

  ms::AccountWindowsTemplate::Build();
  auto lobbies = ms::LobbyWindowsTemplate::Build();
  lobbies.create->LobbyFactories = {{support::PackageServer::kTwoTeamsFactory, "Two teams"}};
  lobbies.create->Maps = {{"fjord_scene", "Fjord"}, {"glacier_scene", "Glacier"}};
  auto rooms = ms::RoomsWindowsTemplate::Build(
      {{"Fjord", {"fjord_scene"}, "panel"}, {"Glacier", {"glacier_scene"}, "white"}});
  rooms.createGame->RequireAuthentication = false;
  rooms.gamesList->gameObject().SetActive(true);
  ms::ZullUiTemplate::Build();

  std::cout << "package server port " << server.Port() << "\nready" << std::endl;
  return engine.Run();
}
