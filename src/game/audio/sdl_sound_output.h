#pragma once

#include <string>

#include "engine/backends/sdl/sdl_audio.h"
#include "game/audio/sound_output.h"

namespace Vellgard {

// The SDL2_mixer sound device; pitch is applied by resampling the sound when it starts.
class SdlSoundOutput final : public ISoundOutput {
 public:
  explicit SdlSoundOutput(std::string soundFolder = "content/sounds") : audio_(std::move(soundFolder)) {}

  int Start(const std::string& clip, float volume, float pitch, bool loop) override;
  void Stop(int handle) override { audio_.Stop(handle); }
  void SetVolume(int handle, float volume) override { audio_.SetVolume(handle, volume); }

 private:
  engine::sdl::SdlAudio audio_;
};

}  // namespace Vellgard
