/*
 * Starts the client by choosing a backend, giving it to the engine, registering the scenes and
 * running the main loop, whose result becomes the exit code. The content folder is looked up once
 * and supplies the art, the sounds and the maps. A missing display, or an engine::Exception while
 * the SDL backend is made or the maps are registered, ends the process with code 1 before a scene
 * is loaded.
 */
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/backends/null/null_backend.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "engine/exception.h"
#include "engine/scene_manager.h"
#include "engine/sprite.h"
#include "game/client/client_scene.h"
#include "game/maps/map_scenes.h"
#include "game/network/client/connection_to_game_server.h"
#include "platform/config.h"
#include "ui/sdl_graphics.h"

int main(int argc, char** argv) {
  engine::Application::SetCommandLineArgs(argc, argv);
  // Before SDL starts, which then leaves these handlers in place.
  engine::Application::QuitOnSignals();
  const std::filesystem::path content = platform::Config::ContentFolder();
  // Sprites measure their pictures where the renderer reads them, wherever the client starts.
  engine::Sprite::SetArtFolder((content / "art").string());
  std::unique_ptr<engine::Backend> backend;
  if (platform::Config::Headless()) {
    backend = std::make_unique<engine::NullBackend>();
  } else {
    if (!engine::sdl::SdlBackend::DisplayAvailable()) {
      std::fputs(
          "vellgard: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
          "VELLGARD_HEADLESS=1 runs the client without a window\n",
          stderr);
      return 1;
    }
    engine::sdl::WindowSettings settings;
    settings.artFolder = (content / "art").string();
    try {
      // Kept under its concrete type until DrawCanvasesOn has had it, then moved into the base
      // pointer.
      auto sdl = std::make_unique<engine::sdl::SdlBackend>(settings, (content / "sounds").string());
      ui::DrawCanvasesOn(*sdl);
      backend = std::move(sdl);
    } catch (const engine::Exception& e) {
      std::fprintf(stderr, "vellgard: %s\n", e.Message().c_str());
      return 1;
    }
  }
  // The engine takes ownership here, so `backend` is empty from now on.
  engine::Engine engine(std::move(backend));
  Vellgard::ConnectionToGameServer::RegisterListeners();
  Vellgard::ClientSceneOptions options;
  options.soundFolder = (content / "sounds").string();
  Vellgard::ClientScene::Register(std::move(options));
  try {
    Vellgard::MapScenes::Register(content);
  } catch (const engine::Exception& e) {
    std::fprintf(stderr, "vellgard: %s\n", e.Message().c_str());
    return 1;
  }
  // The scene is found by name, so its registration has to come first.
  engine::SceneManager::LoadScene(Vellgard::ClientScene::kName);
  return engine.Run();
}
