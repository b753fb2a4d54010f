#include "engine/backends/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/console.h"
#include "engine/detail/resample.h"

namespace engine::sdl {

namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

bool HasAlsaCard() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
    if (entry.path().filename().string().starts_with("pcm")) return true;
  }
  return false;
}

// The first sound system this machine has, asked without opening anything: SDL tries its
// drivers in turn otherwise, and the sound libraries print many lines for each that has no
// device. Nothing found is the dummy driver. SDL_AUDIODRIVER, when set, is left to SDL.
const char* ChooseDriver() {
  if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen != nullptr && *chosen != '\0')
    return nullptr;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::filesystem::path runtimeDir = runtime != nullptr ? runtime : "";
  const bool pipewire =
      std::getenv("PIPEWIRE_REMOTE") != nullptr || (runtime != nullptr && Exists(runtimeDir / "pipewire-0"));
  const bool pulse =
      std::getenv("PULSE_SERVER") != nullptr || (runtime != nullptr && Exists(runtimeDir / "pulse/native"));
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
  const std::string error = SDL_GetError();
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
  Uint16 format = 0;
  Mix_QuerySpec(&frequency_, &format, &channelsPerFrame_);
  sixteenBit_ = format == AUDIO_S16SYS;
  bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
  Mix_AllocateChannels(kChannels);
  open_ = true;
  AudioOutput::SetCurrent(this);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  if (&AudioOutput::Current() == this) AudioOutput::SetCurrent(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  for (auto& [key, chunk] : pitched_) {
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

Mix_Chunk* SdlAudio::LoadAtPitch(const std::string& name, float pitch) {
  Mix_Chunk* original = Load(name);
  const float p = std::clamp(std::isnan(pitch) ? 1.0f : pitch, detail::kMinimumPitch, detail::kMaximumPitch);
  const int hundredths = static_cast<int>(std::lround(p * 100));
  // Other sample formats play at their own pitch.
  if (original == nullptr || hundredths == 100 || !sixteenBit_ || channelsPerFrame_ <= 0) return original;
  const auto key = std::make_pair(name, hundredths);
  if (auto it = pitched_.find(key); it != pitched_.end()) return it->second;
  const std::size_t frames =
      original->alen / sizeof(std::int16_t) / static_cast<std::size_t>(channelsPerFrame_);
  const std::vector<std::int16_t> samples =
      detail::ResamplePcm16(reinterpret_cast<const std::int16_t*>(original->abuf), frames, channelsPerFrame_,
                            static_cast<float>(hundredths) / 100.0f);
  const std::size_t bytes = samples.size() * sizeof(std::int16_t);
  // SDL_mixer frees the buffer with SDL_free when the chunk is freed.
  auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
  Mix_Chunk* chunk = buffer != nullptr ? Mix_QuickLoad_RAW(buffer, static_cast<Uint32>(bytes)) : nullptr;
  if (chunk == nullptr) {
    SDL_free(buffer);
    return original;
  }
  std::memcpy(buffer, samples.data(), bytes);
  chunk->allocated = 1;
  pitched_[key] = chunk;
  return chunk;
}

int SdlAudio::ChannelOf(int handle) const {
  if (!open_ || handle < 0) return -1;
  const int channel = handle % kChannels;
  if (started_[channel] != handle / kChannels) return -1;
  return channel;
}

int SdlAudio::Play(const std::string& name, float volume, float pan, float pitch, bool loop) {
  if (!open_) return -1;
  Mix_Chunk* chunk = LoadAtPitch(name, pitch);
  if (chunk == nullptr) return -1;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return -1;
  // Wraps long before overflowing the handle; a handle that old is long dead.
  started_[channel] = (started_[channel] + 1) % (1 << 20);
  const int handle = channel + kChannels * started_[channel];
  SetVolume(handle, volume);
  SetPan(handle, pan);
  return handle;
}

void SdlAudio::Stop(int handle) {
  if (const int channel = ChannelOf(handle); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetVolume(int handle, float volume) {
  if (const int channel = ChannelOf(handle); channel >= 0) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  }
}

void SdlAudio::SetPan(int handle, float pan) {
  const int channel = ChannelOf(handle);
  if (channel < 0) return;
  const float p = std::clamp(pan, -1.0f, 1.0f);
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p))),
                 static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p))));
}

bool SdlAudio::IsPlaying(int handle) const {
  const int channel = ChannelOf(handle);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::StopAll() {
  if (open_) Mix_HaltChannel(-1);
}

double SdlAudio::Duration(const std::string& name, float pitch) {
  if (!open_ || frequency_ <= 0 || channelsPerFrame_ <= 0 || bytesPerSample_ <= 0) return 0;
  Mix_Chunk* chunk = LoadAtPitch(name, pitch);
  if (chunk == nullptr) return 0;
  return static_cast<double>(chunk->alen) / (bytesPerSample_ * channelsPerFrame_) / frequency_;
}

}  // namespace engine::sdl
