#pragma once

#include <memory>
#include <string>

#include "engine/backends/sdl/sdl_context.h"
#include "engine/backends/sdl/sdl_renderer.h"

struct SDL_Window;

namespace engine::sdl {

struct WindowSettings {
  std::string title = "Vellgard";
  // Portrait phone aspect by default.
  int width = 540;
  int height = 960;
  bool resizable = true;
  bool preferSoftwareRenderer = false;
  std::string artFolder = "content/art";
};

// The client's window with its renderer.
class SdlWindow {
 public:
  // Throws InvalidOperationException when no window can be opened.
  explicit SdlWindow(const WindowSettings& settings);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  SdlRenderer& renderer() const { return *renderer_; }
  unsigned int id() const;

 private:
  std::shared_ptr<SdlContext> context_;
  SDL_Window* window_;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine::sdl
