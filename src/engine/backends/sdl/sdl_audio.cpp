/*
 * Opens the sound device and plays sound files by name on SDL_mixer channels. The constructor goes
 * through StartAudio, which tries the chosen driver and then the dummy one; if both fail, open_
 * stays false and Play, Stop, SetVolume and StopAll do nothing. Load keeps each chunk in chunks_,
 * which owns it until the destructor.
 */
#include "engine/backends/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/console.h"

namespace engine::sdl {

namespace {
constexpr int kChannels = 32;

// The error_code overload turns a failed lookup, such as an unreadable folder, into false where
// the other would throw.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

bool HasAlsaCard() {
  std::error_code error;
  // If the folder cannot be opened, the iterator equals the end iterator and the loop is skipped,
  // which counts as no card.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
    if (entry.path().filename().string().starts_with("pcm")) return true;
  }
  return false;
}

// The first sound system this machine has, asked without opening anything: SDL tries its
// drivers in turn otherwise, and the sound libraries print many lines for each that has no
// device. Nothing found is the dummy driver. SDL_AUDIODRIVER, when set, is left to SDL.
const char* ChooseDriver() {
  // Null tells StartAudio to set no hint. An empty variable counts as unset.
  if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen != nullptr && *chosen != '\0')
    return nullptr;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::filesystem::path runtimeDir = runtime != nullptr ? runtime : "";
  const bool pipewire =
      std::getenv("PIPEWIRE_REMOTE") != nullptr || (runtime != nullptr && Exists(runtimeDir / "pipewire-0"));
  const bool pulse =
      std::getenv("PULSE_SERVER") != nullptr || (runtime != nullptr && Exists(runtimeDir / "pulse/native"));
  // Listed in order of preference. A candidate must be present on the machine and also built into
  // SDL, or the search moves on to the next.
  const std::pair<const char*, bool> candidates[] = {
      {"pipewire", pipewire}, {"pulseaudio", pulse}, {"alsa", HasAlsaCard()}};
  for (const auto& [name, present] : candidates) {
    if (!present) continue;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
      if (std::string_view(SDL_GetAudioDriver(i)) == name) return name;
    }
  }
  return "dummy";
}

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  // Undoes the successful init, so that a retry initialises the subsystem again and picks up the
  // new driver hint.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Opens the sound device on the chosen driver, or else on the dummy driver. The choice is
// made once per process and said in one line, however many devices are opened.
bool StartAudio() {
  static const char* const driver = ChooseDriver();
  static bool told = false;
  if (driver != nullptr) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
  if (OpenDevice()) {
    if (driver != nullptr && std::string_view(driver) == "dummy" && !std::exchange(told, true))
      Console::Warning("No sound device found: sound is off (SDL's dummy audio driver)");
    return true;
  }
  // Copied before the retry, which may overwrite SDL's error text.
  const std::string error = SDL_GetError();
  // Override priority is needed because a normal hint yields to an SDL_AUDIODRIVER set in the
  // environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool open = OpenDevice();
  if (!std::exchange(told, true))
    Console::Warning(open ? "No sound (" + error + "): sound is off (SDL's dummy audio driver)"
                          : "No sound: " + error);
  return open;
}

}  // namespace

SdlAudio::SdlAudio(std::string soundFolder) : folder_(std::move(soundFolder)) {
  if (!StartAudio()) return;
  Mix_AllocateChannels(kChannels);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Playback has to stop before the chunks it reads are freed, and the chunks go before the mixer
  // closes.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Load(const std::string& name) {
  // A hit may be null: failed loads are remembered too, so a missing sound is reported once and
  // not searched for on disk again.
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  // Names are content names, never paths.
  if (!name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos) {
    // The first file that exists decides: with both present .wav is used, and .ogg is not tried
    // even if the .wav fails to load.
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
  // Happens when all channels are busy, for instance; the new sound is then dropped and those
  // playing go on.
  if (channel < 0) return -1;
  // A channel keeps the volume of its previous sound, so it is set at each start.
  SetVolume(channel, volume);
  // Panning only turns down the far side: 0 gives 255 and 255, 0.5 gives 128 left and 255 right,
  // -1 gives 255 and 0.
  const float p = std::clamp(pan, -1.0f, 1.0f);
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p))),
                 static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p))));
  return channel;
}

void SdlAudio::Stop(int channel) {
  // The check for negatives matters: SDL_mixer reads -1 as all channels, so stopping the result of
  // a failed Play would silence everything.
  if (open_ && channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(int channel, float volume) {
  // Scales to the mixer's range, 0.5 becoming 64 of 128. Mix_Volume treats a negative value as a
  // query, hence the clamp.
  if (open_ && channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudio::StopAll() {
  if (open_) Mix_HaltChannel(-1);
}

}  // namespace engine::sdl
