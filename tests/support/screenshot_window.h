#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backends/sdl/sdl_window.h"
#include "ui/canvas.h"
#include "ui/sdl_graphics.h"

namespace support {

// A 720 x 1280 window on SDL's dummy video driver with the software renderer, which draws
// every canvas into a PNG under VELLGARD_SCREENS_DIR (or the temp folder's vellgard-screens).
class ScreenshotWindow {
 public:
  ScreenshotWindow() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::sdl::WindowSettings settings;
    settings.width = 720;
    settings.height = 1280;
    settings.preferSoftwareRenderer = true;
    settings.artFolder = std::string(VELLGARD_SOURCE_DIR) + "/content/art";
    window_ = std::make_unique<engine::sdl::SdlWindow>(settings);
  }

  void Save(const std::string& file) {
    auto& renderer = window_->renderer();
    ui::SdlGraphics graphics(renderer);
    renderer.Clear({20, 24, 32, 255});
    ui::Canvas::RenderAll(graphics);
    const char* dir = std::getenv("VELLGARD_SCREENS_DIR");
    const auto folder = dir != nullptr ? std::filesystem::path(dir)
                                       : std::filesystem::temp_directory_path() / "vellgard-screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer.SavePng((folder / file).string())) << file;
  }

 private:
  std::unique_ptr<engine::sdl::SdlWindow> window_;
};

}  // namespace support
