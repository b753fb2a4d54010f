#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "engine/event.h"
#include "game/audio/audio_clips.h"
#include "game/audio/audio_source.h"
#include "game/audio/sound_id.h"
#include "game/services/collectable_collision_result.h"
#include "game/system/singleton.h"

namespace platform {
class StoredSettings;
}

namespace Vellgard {

// The client's one player of music and sound effects: four sources, the stored music and
// effect volumes, menu, match and treasure music, and one operation per game sound.
// In recording mode only combat sounds play.
class AudioManager final : public Singleton<AudioManager> {
 public:
  static constexpr const char* MUSIC_VOLUME_PREFS_KEY = "musicVolumeAawefgawefawe";
  static constexpr const char* SFX_VOLUME_PREFS_KEY = "sfxVolumeAawefgawefawe";
  static constexpr float FADE_TIME_SECONDS = 5.0f;
  static constexpr float BEEP_MAX_FREQUENCY = 0.1f;

  // The sources play into output; the clips are the scene's.
  void Setup(std::shared_ptr<ISoundOutput> output, AudioClips clips);

  // The store the volumes live in (the device's default store unless set); setting it
  // forgets the cached volumes.
  static void SetSettings(platform::StoredSettings* settings);
  static float MusicUserVolume();
  static void SetMusicUserVolume(float volume);
  static float SFXUserVolume();
  static void SetSFXUserVolume(float volume);

  void OnMusicVolumeChanged(float volume);
  void OnSFXVolumeChanged(float volume);

  void PlayMainMenuAudio();
  void PlayMusic();
  void PlayChillMusic();
  void PlayWheelOfFortune();
  void StopWheelOfFortune();
  void StopMusic();
  void StopForAds();
  void StartMusicFading();
  void StopMusicFading();

  void PlayOneShot(AudioSource& source, const std::string& clip, float volume, bool randomizePitch,
                   float minRandomPitch, float maxRandomPitch);
  void PlayDeath(AudioSource& source, float volume);
  void PlayDeathHit(AudioSource& source, float volume);
  void PlayShieldSuccess(AudioSource& source, float volume);
  void PlayBleeding(AudioSource& source, float volume);
  void PlayHit(AudioSource& source, float volume, bool isFemale);
  void PlayBlueprintSound(const std::string& clip, AudioSource& source, float volume);
  void PlayCollectible(CollectableCollisionResult res, AudioSource& source, float volume);
  void PlayWhoosh(SOUND_ID id, AudioSource& source, float volume);
  void PlayLevelUp(AudioSource& source, float volume);
  void PlayKill(AudioSource& source, float volume);
  void PlayGameOver();
  void PlayUIClick(bool withBlood);
  void PlayUIGiveUp();
  void PlayCardFlip();
  void PlayFireExplosion();
  void PlayCoinBeep();
  void PlayGemBeep();
  void PlayUpgradeBeep();

  AudioSource& nonSpatializedAudioSource() { return *nonSpatializedAudioSource_; }
  AudioSource& uiAudioSource() { return *uiAudioSource_; }
  AudioSource& musicAudioSource() { return *musicAudioSource_; }
  AudioSource& menuAmbienceAudioSource() { return *menuAmbienceAudioSource_; }
  bool combatSoundsOnly() const { return combatSoundsOnly_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // True when a beep may sound now; then holds further beeps for BEEP_MAX_FREQUENCY.
  bool PassBeepThrottle();
  const std::string& Pick(const std::vector<std::string>& clips);
  // A world sound at a pitch drawn from 0.7 to 1.1; nothing without a clip.
  void PlayVaried(AudioSource& source, const std::string* clip, float volume);

  static inline float musicUserVolume_ = -1.0f;
  static inline float sfxUserVolume_ = -1.0f;
  static inline platform::StoredSettings* settings_ = nullptr;

  std::unique_ptr<AudioSource> nonSpatializedAudioSource_;
  std::unique_ptr<AudioSource> uiAudioSource_;
  std::unique_ptr<AudioSource> musicAudioSource_;
  std::unique_ptr<AudioSource> menuAmbienceAudioSource_;
  AudioClips clips_;
  bool combatSoundsOnly_ = false;
  bool fadingIN_ = false;
  float timer_ = 0.0f;
  float beepTimer_ = 0.0f;
  std::mt19937 random_{std::random_device{}()};
  engine::Subscription mainMenuToken_;
  engine::Subscription gainedToken_;
  engine::Subscription lostToken_;
};

}  // namespace Vellgard
