#include "engine/backends/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/console.h"

namespace engine::sdl {

namespace {
constexpr int kChannels = 32;
}

SdlAudio::SdlAudio(std::string soundFolder) : folder_(std::move(soundFolder)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Console::Warning(std::string("No sound: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Console::Warning(std::string("No sound: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Load(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  // Names are content names, never paths.
  if (!name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos) {
    for (const char* extension : {".wav", ".ogg"}) {
      const std::string path = folder_ + "/" + name + extension;
      if (std::filesystem::exists(path)) {
        chunk = Mix_LoadWAV(path.c_str());
        break;
      }
    }
  }
  if (chunk == nullptr) Console::Error("Sound could not be loaded: " + name);
  chunks_[name] = chunk;
  return chunk;
}

int SdlAudio::Play(const std::string& name, float volume, float pan, bool loop) {
  if (!open_) return -1;
  Mix_Chunk* chunk = Load(name);
  if (chunk == nullptr) return -1;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return -1;
  SetVolume(channel, volume);
  const float p = std::clamp(pan, -1.0f, 1.0f);
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p))),
                 static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p))));
  return channel;
}

void SdlAudio::Stop(int channel) {
  if (open_ && channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(int channel, float volume) {
  if (open_ && channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudio::StopAll() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace engine::sdl
