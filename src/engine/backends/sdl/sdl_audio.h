#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

#include "engine/audio_output.h"

typedef struct Mix_Chunk Mix_Chunk;

namespace engine::sdl {

// The sound device, the current audio output while it is open: plays sounds by name
// (content/sounds/<name>.wav or .ogg) at a volume, pan and pitch. A pitch other than 1 plays a copy of the
// sound resampled once per pitch (to hundredths) and kept. A machine without a sound device gets a silent
// device: every call is then a no-op after one console warning.
class SdlAudio final : public AudioOutput {
 public:
  explicit SdlAudio(std::string soundFolder = "content/sounds");
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool IsOpen() const { return open_; }
  int Play(const std::string& name, float volume, float pan = 0.0f, bool loop = false) {
    return Play(name, volume, pan, 1.0f, loop);
  }
  int Play(const std::string& name, float volume, float pan, float pitch, bool loop) override;
  void Stop(int handle) override;
  void SetVolume(int handle, float volume) override;
  void SetPan(int handle, float pan) override;
  bool IsPlaying(int handle) const override;
  void StopAll();

  // Seconds the sound lasts at `pitch`; 0 when it cannot be loaded.
  double Duration(const std::string& name, float pitch = 1.0f);

 private:
  static constexpr int kChannels = 32;

  Mix_Chunk* Load(const std::string& name);
  Mix_Chunk* LoadAtPitch(const std::string& name, float pitch);
  // The channel of a live handle, or -1.
  int ChannelOf(int handle) const;

  std::string folder_;
  bool open_ = false;
  int frequency_ = 0;
  int channelsPerFrame_ = 0;
  int bytesPerSample_ = 0;
  bool sixteenBit_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  // Resampled copies by name and pitch in hundredths.
  std::map<std::pair<std::string, int>, Mix_Chunk*> pitched_;
  // Handle = channel + kChannels * (how many sounds that channel started), so a handle
  // stays dead once its channel moves on.
  std::array<int, kChannels> started_{};
};

}  // namespace engine::sdl
