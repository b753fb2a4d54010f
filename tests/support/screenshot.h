#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/sdl_renderer.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl/sdl_world_renderer.h"
#include "engine/game_object.h"
#include "engine/sprite.h"
#include "ui/canvas.h"
#include "ui/sdl_graphics.h"

namespace support {

// A window of SDL's dummy video driver with the software renderer, drawing the content's art.
inline std::unique_ptr<engine::sdl::SdlWindow> ScreenshotWindow(int width, int height) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::sdl::WindowSettings settings;
  settings.width = width;
  settings.height = height;
  settings.preferSoftwareRenderer = true;
  settings.artFolder = std::string(VELLGARD_SOURCE_DIR) + "/content/art";
  // Sprites measure their pictures in the same folder the window draws them from.
  engine::Sprite::SetArtFolder(settings.artFolder);
  return std::make_unique<engine::sdl::SdlWindow>(settings);
}

// Of the windows straight under each active canvas, shows those in `keep` and hides the rest.
inline void ShowOnly(const std::vector<engine::GameObject*>& keep) {
  for (auto* canvas : ui::Canvas::Active())
    for (std::size_t i = 0; i < canvas->transform().childCount(); ++i) {
      auto& child = canvas->transform().GetChild(i).gameObject();
      child.SetActive(std::find(keep.begin(), keep.end(), &child) != keep.end());
    }
}

// Draws every canvas on a cleared frame, over what `under` draws first, and saves it as
// `file` in VELLGARD_SCREENS_DIR, or in vellgard-screens under the temporary folder. The drawn
// frame stays for reading pixels.
inline bool Screenshot(engine::sdl::SdlRenderer& renderer, const std::string& file,
                       const std::function<void()>& under = {}) {
  ui::SdlGraphics graphics(renderer);
  renderer.Clear({20, 24, 32, 255});
  if (under) under();
  ui::Canvas::RenderAll(graphics);
  const char* dir = std::getenv("VELLGARD_SCREENS_DIR");
  const auto folder = dir != nullptr ? std::filesystem::path(dir)
                                     : std::filesystem::temp_directory_path() / "vellgard-screens";
  std::filesystem::create_directories(folder);
  return renderer.SavePng((folder / file).string());
}

// The same over the world's cameras: a match, or the body the character preview's camera
// draws for the menu.
inline bool WorldScreenshot(engine::sdl::SdlRenderer& renderer, const std::string& file) {
  return Screenshot(renderer, file, [&] { engine::sdl::SdlWorldRenderer(renderer).Render(); });
}

}  // namespace support
