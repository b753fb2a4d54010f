// The package's own windows against the package server, both in this process on loopback,
// in a window of the reference size. Serves until the window closes or SIGINT/SIGTERM.
#include <cstdio>
#include <iostream>
#include <memory>

#include "engine/application.h"
#include "engine/backends/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "engine/exception.h"
#include "engine/sprite.h"
#include "platform/config.h"
#include "support/package_server/package_server.h"
#include "support/package_server/package_windows_demo.h"
#include "ui/sdl_graphics.h"

int main(int argc, char** argv) {
  engine::Application::SetCommandLineArgs(argc, argv);
  engine::Application::QuitOnSignals();
  // Checked before any window is made, so a machine without a display gets a plain message and
  // exit code 1.
  if (!engine::sdl::SdlBackend::DisplayAvailable()) {
    std::fputs("vellgard_package_windows: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
               stderr);
    return 1;
  }
  const auto content = platform::Config::ContentFolder();
  engine::sdl::WindowSettings settings;
  settings.width = 720;
  settings.height = 1280;
  settings.artFolder = (content / "art").string();
  engine::Sprite::SetArtFolder(settings.artFolder);
  std::unique_ptr<engine::sdl::SdlBackend> sdl;
  try {
    sdl = std::make_unique<engine::sdl::SdlBackend>(settings, (content / "sounds").string());
  } catch (const engine::Exception& e) {
    std::fprintf(stderr, "vellgard_package_windows: %s\n", e.Message().c_str());
    return 1;
  }
  // This has to come before the next line: the move leaves sdl null, and dereferencing it
  // afterwards would be undefined.
  ui::DrawCanvasesOn(*sdl);
  engine::Engine engine(std::move(sdl));
  engine::Application::SetTargetFrameRate(60);

  // Declared after the engine, and the demo after the server it connects to. Locals are destroyed
  // in reverse, so the windows go first, then the server, then the engine.
  support::PackageServer server(platform::Config::Default().AesSalt());
  support::PackageWindowsDemo demo(server);
  // The port is read from the running server, and std::endl flushes it out before Run takes over
  // the thread.
  std::cout << "package server on 127.0.0.1:" << server.Port() << std::endl;
  return engine.Run();
}
