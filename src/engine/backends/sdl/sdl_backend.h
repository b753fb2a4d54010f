#pragma once

#include <memory>

#include "engine/backend.h"
#include "engine/backends/sdl/sdl_audio.h"
#include "engine/backends/sdl/sdl_window.h"
#include "engine/backends/sdl/sdl_world_renderer.h"
#include "engine/event.h"

namespace engine::sdl {

// The desktop backend: a window with its renderer, keyboard, mouse and touch input, and
// the sound device. The cameras draw the world; then whoever listens to onRender (the
// canvases) draws above it before the frame is presented.
class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(const WindowSettings& settings = {}, std::string soundFolder = "content/sounds");

  // Whether a window can be shown: a display server is named (DISPLAY or WAYLAND_DISPLAY),
  // or SDL_VIDEODRIVER chooses a driver explicitly.
  static bool DisplayAvailable();

  std::string Name() const override { return "sdl"; }
  void PollEvents() override;
  void Render() override;

  SdlWindow& window() const { return *window_; }
  SdlRenderer& renderer() const { return window_->renderer(); }
  SdlAudio& audio() const { return *audio_; }

  // Raised once a frame with the renderer; drawing only, no game state changes.
  Event<SdlRenderer&> onRender;

 private:
  void UpdateScreenSize();

  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlWorldRenderer> world_;
  bool presented_ = false;
};

}  // namespace engine::sdl
