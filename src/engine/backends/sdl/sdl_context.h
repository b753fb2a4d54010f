#pragma once

#include <memory>
#include <string>

namespace engine::sdl {

// Keeps SDL's video, TTF and image subsystems up while any holder lives. Audio is opened
// separately (SdlAudio), since a machine without a sound device must still show a window.
class SdlContext {
 public:
  // Throws InvalidOperationException with SDL's error text when SDL cannot start.
  static std::shared_ptr<SdlContext> Acquire();
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  static std::string LastError();

 private:
  SdlContext();
};

}  // namespace engine::sdl
