#include <memory>

#include "client_scene.h"
#include "engine/application.h"
#include "engine/backends/null/null_backend.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "game/network/client/connection_to_game_server.h"
#include "platform/config.h"
#include "ui/sdl_graphics.h"

int main(int argc, char** argv) {
  engine::Application::SetCommandLineArgs(argc, argv);
  std::unique_ptr<engine::Backend> backend;
  if (platform::Config::Headless()) {
    backend = std::make_unique<engine::NullBackend>();
  } else {
    engine::sdl::WindowSettings settings;
    settings.artFolder = (platform::Config::ContentFolder() / "art").string();
    auto sdl = std::make_unique<engine::sdl::SdlBackend>(
        settings, (platform::Config::ContentFolder() / "sounds").string());
    ui::DrawCanvasesOn(*sdl);
    backend = std::move(sdl);
  }
  engine::Engine engine(std::move(backend));
  Vellgard::ConnectionToGameServer::RegisterListeners();
  engine::SceneManager::Register("Client", BuildClientScene);
  engine::SceneManager::LoadScene("Client");
  return engine.Run();
}
