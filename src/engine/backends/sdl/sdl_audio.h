#pragma once

#include <map>
#include <string>

typedef struct Mix_Chunk Mix_Chunk;

namespace engine::sdl {

// The sound device: plays sound effects by name (content/sounds/<name>.wav or .ogg) at a
// volume and pan. A machine without a sound device gets a silent device: every call is
// then a no-op after one console warning.
class SdlAudio {
 public:
  explicit SdlAudio(std::string soundFolder = "content/sounds");
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool IsOpen() const { return open_; }
  // Volume in [0, 1]; pan from -1 (left) to 1 (right). Returns the channel, or -1.
  int Play(const std::string& name, float volume, float pan = 0.0f, bool loop = false);
  void Stop(int channel);
  void SetVolume(int channel, float volume);
  void StopAll();

 private:
  Mix_Chunk* Load(const std::string& name);

  std::string folder_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace engine::sdl
