/*
 * Turns game events into sounds on four audio sources that share one output. Music and menu
 * ambience each hold a looping clip, while the interface and non-spatialized sources carry
 * one-shots; world sounds play on a source the caller passes in. Awake makes sure the sources
 * exist and subscribes to the main menu event, and Start adds the events that begin and end match
 * music. Update advances the music fade and the beep throttle. The user volumes are static, cached
 * from the settings store and shared with code that has no instance.
 */
#include "game/audio/audio_manager.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/time.h"
#include "game/ads/yorrin_ads_state.h"
#include "game/audio/audio_ui_sounds.h"
#include "game/audio/recording_sound_output.h"
#include "game/network/player_account.h"
#include "game/player/player_controller_client.h"
#include "game/services/i_client_screens.h"
#include "game/services/start_up_events.h"
#include "platform/stored_settings.h"

namespace Vellgard {
namespace {

// The clip that `table` pairs with `key`, or null.
template <class Key>
const std::string* ClipFor(Key key, std::initializer_list<std::pair<Key, const std::string*>> table) {
  // The table is a temporary that dies with the call, but the returned pointer leads to the
  // caller's string, so it stays usable afterwards.
  for (const auto& [candidate, clip] : table)
    if (candidate == key) return clip;
  return nullptr;
}

platform::StoredSettings& Store(platform::StoredSettings* settings) {
  return settings != nullptr ? *settings : platform::StoredSettings::Default();
}

}  // namespace

// Must run before any play method, since they use the sources without a null check. The flag true
// makes the music and ambience sources loop.
void AudioManager::Setup(std::shared_ptr<ISoundOutput> output, AudioClips clips) {
  nonSpatializedAudioSource_ = std::make_unique<AudioSource>(output);
  uiAudioSource_ = std::make_unique<AudioSource>(output);
  musicAudioSource_ = std::make_unique<AudioSource>(output, true);
  menuAmbienceAudioSource_ = std::make_unique<AudioSource>(output, true);
  clips_ = std::move(clips);
}

void AudioManager::SetSettings(platform::StoredSettings* settings) {
  settings_ = settings;
  // A negative value means not loaded yet, so the next getter reads the new store. Zero cannot
  // serve as the mark because it is a valid, muted volume.
  musicUserVolume_ = -1.0f;
  sfxUserVolume_ = -1.0f;
}

float AudioManager::MusicUserVolume() {
  if (musicUserVolume_ < 0.0f) musicUserVolume_ = Store(settings_).GetFloat(MUSIC_VOLUME_PREFS_KEY, 0.5f);
  return musicUserVolume_;
}

void AudioManager::SetMusicUserVolume(float volume) {
  musicUserVolume_ = volume;
  Store(settings_).SetFloat(MUSIC_VOLUME_PREFS_KEY, volume);
  if (engine::Ref<AudioManager> audio = Instance(); audio && audio->musicAudioSource_)
    audio->musicAudioSource_->SetVolume(volume);
}

float AudioManager::SFXUserVolume() {
  if (sfxUserVolume_ < 0.0f) sfxUserVolume_ = Store(settings_).GetFloat(SFX_VOLUME_PREFS_KEY, 1.0f);
  return sfxUserVolume_;
}

// Only the looping ambience needs the new value pushed to it; one-shots multiply by SFXUserVolume
// when they start.
void AudioManager::SetSFXUserVolume(float volume) {
  sfxUserVolume_ = volume;
  Store(settings_).SetFloat(SFX_VOLUME_PREFS_KEY, volume);
  if (engine::Ref<AudioManager> audio = Instance(); audio && audio->menuAmbienceAudioSource_)
    audio->menuAmbienceAudioSource_->SetVolume(volume);
}

void AudioManager::OnMusicVolumeChanged(float volume) { musicAudioSource_->SetVolume(volume); }
void AudioManager::OnSFXVolumeChanged(float volume) { menuAmbienceAudioSource_->SetVolume(volume); }

// A Setup made before Awake is kept. The callback tests its reference when the event fires, not
// when it subscribes.
void AudioManager::Awake() {
  // Headless until the scene gives it the sound device.
  if (!musicAudioSource_) Setup(std::make_shared<RecordingSoundOutput>(), AudioClips::Default());
  mainMenuToken_.Reset();
  engine::Ref<AudioManager> self(this);
  mainMenuToken_ = StartUpEvents::OnMainMenuShown.Add([self] {
    if (self) self->PlayMainMenuAudio();
  });
  UiSounds::Set(std::make_shared<AudioUiSounds>());
}

void AudioManager::Start() {
  combatSoundsOnly_ = PlayerAccount::RecordingMode;
  if (combatSoundsOnly_) SetMusicUserVolume(0.0f);
  engine::Ref<AudioManager> self(this);
  gainedToken_ = PlayerControllerClient::OnClientControlGained.Add([self](PlayerControllerClient&) {
    if (self) self->PlayMusic();
  });
  // Losing control leaves the music running while the inventory exists.
  lostToken_ = PlayerControllerClient::OnClientControlLost.Add([self] {
    if (self && !ClientScreens::Get().InventoryExists()) self->StopMusic();
  });
}

void AudioManager::OnDestroy() {
  mainMenuToken_.Reset();
  gainedToken_.Reset();
  lostToken_.Reset();
}

// The fade scales the user volume by elapsed time over FADE_TIME_SECONDS: 2.5 of 5 seconds at a
// user volume of 0.5 gives 0.25. The volume is read again each frame, so a change during the fade
// takes effect.
void AudioManager::Update() {
  const float dt = engine::Time::deltaTime();
  if (fadingIN_) {
    timer_ += dt;
    if (timer_ >= FADE_TIME_SECONDS) {
      fadingIN_ = false;
      timer_ = 0.0f;
      musicAudioSource_->SetVolume(MusicUserVolume());
    } else {
      musicAudioSource_->SetVolume(MusicUserVolume() * std::clamp(timer_ / FADE_TIME_SECONDS, 0.0f, 1.0f));
    }
  }
  // Counting ends once the timer is below zero, which PassBeepThrottle treats as free to sound.
  if (beepTimer_ >= 0.0f) beepTimer_ -= dt;
}

// Sets both volumes again before playing, which also lifts the mute left by StopForAds.
void AudioManager::PlayMainMenuAudio() {
  if (YorrinAdsState::IsPlaying) return;
  musicAudioSource_->SetVolume(MusicUserVolume());
  musicAudioSource_->SetClip(clips_.mainMenuMusic);
  musicAudioSource_->Play();
  menuAmbienceAudioSource_->SetVolume(SFXUserVolume());
  menuAmbienceAudioSource_->SetClip(clips_.mainMenuSound);
  menuAmbienceAudioSource_->Play();
}

void AudioManager::PlayMusic() {
  // A running fade would overwrite the volume set next on the following Update.
  StopMusicFading();
  musicAudioSource_->SetVolume(MusicUserVolume());
  const SCENE_IDS map =
      PlayerAccount::Instance() ? PlayerAccount::Instance()->MapSelected() : SCENE_IDS::Unset;
  auto entry = std::find_if(clips_.music.begin(), clips_.music.end(),
                            [map](const MUSIC_FOR_MAP& m) { return m.Scene == map; });
  // A map without music gets an empty name; Play then stops the previous track and starts nothing.
  musicAudioSource_->SetClip(entry != clips_.music.end() ? entry->Clip : std::string());
  musicAudioSource_->Play();
  menuAmbienceAudioSource_->Stop();
}

void AudioManager::PlayChillMusic() {
  musicAudioSource_->Stop();
  musicAudioSource_->SetVolume(MusicUserVolume());
  musicAudioSource_->SetClip(clips_.chillMusic);
  musicAudioSource_->Play();
}

// Borrows the looping ambience source, so the sound repeats until StopWheelOfFortune. The menu
// ambience clip is replaced and returns only when PlayMainMenuAudio sets it again.
void AudioManager::PlayWheelOfFortune() {
  musicAudioSource_->Stop();
  menuAmbienceAudioSource_->Stop();
  menuAmbienceAudioSource_->SetVolume(SFXUserVolume());
  menuAmbienceAudioSource_->SetClip(clips_.wheelOfFortuneSound);
  menuAmbienceAudioSource_->Play();
}

void AudioManager::StopWheelOfFortune() { menuAmbienceAudioSource_->Stop(); }
void AudioManager::StopMusic() { musicAudioSource_->Stop(); }

// Mutes without stopping, so both clips keep running silently.
void AudioManager::StopForAds() {
  musicAudioSource_->SetVolume(0.0f);
  menuAmbienceAudioSource_->SetVolume(0.0f);
}

void AudioManager::StartMusicFading() {
  musicAudioSource_->SetVolume(0.0f);
  timer_ = 0.0f;
  fadingIN_ = true;
}

void AudioManager::StopMusicFading() {
  fadingIN_ = false;
  timer_ = 0.0f;
}

// Pitch is set on the source first because the source reads it when the sound starts. The final
// volume is the given volume times the effects volume times the source's own: 0.6 at an effects
// volume of 0.5 on a source at 1 plays at 0.3.
void AudioManager::PlayOneShot(AudioSource& source, const std::string& clip, float volume,
                               bool randomizePitch, float minRandomPitch, float maxRandomPitch) {
  if (randomizePitch) {
    std::uniform_real_distribution<float> pitch(minRandomPitch, maxRandomPitch);
    source.SetPitch(pitch(random_));
  } else {
    source.SetPitch(1.0f);
  }
  source.PlayOneShot(clip, volume * SFXUserVolume());
}

// Returns a reference, so the empty case needs a static string that outlives the call; the source
// plays nothing for an empty name. Without the early return, size() - 1 would wrap around to a
// huge index.
const std::string& AudioManager::Pick(const std::vector<std::string>& clips) {
  static const std::string none;
  if (clips.empty()) return none;
  std::uniform_int_distribution<std::size_t> index(0, clips.size() - 1);
  return clips[index(random_)];
}

void AudioManager::PlayDeath(AudioSource& s, float v) { PlayVaried(s, &clips_.deathSound, v); }
void AudioManager::PlayDeathHit(AudioSource& s, float v) { PlayVaried(s, &clips_.deathHit, v); }
void AudioManager::PlayShieldSuccess(AudioSource& s, float v) { PlayVaried(s, &clips_.shieldHitSound, v); }
void AudioManager::PlayBleeding(AudioSource& s, float v) { PlayVaried(s, &clips_.bloodSplashSound, v); }

void AudioManager::PlayHit(AudioSource& s, float v, bool isFemale) {
  PlayOneShot(s, isFemale ? clips_.femaleHitSound : Pick(clips_.hitSounds), v, false, 1.0f, 1.0f);
}

void AudioManager::PlayBlueprintSound(const std::string& clip, AudioSource& s, float v) {
  PlayVaried(s, &clip, v);
}

// Results missing from the table yield a null clip, which PlayVaried ignores.
void AudioManager::PlayCollectible(CollectableCollisionResult res, AudioSource& s, float v) {
  using Result = CollectableCollisionResult;
  PlayVaried(s,
             ClipFor(res, {{Result::Rune, &clips_.runeSound},
                           {Result::Food, &clips_.foodSound},
                           {Result::Mead, &clips_.drinkSound},
                           {Result::Mushrooms, &clips_.mushroomSound},
                           {Result::Coin, &clips_.coinSound}}),
             v);
}

void AudioManager::PlayWhoosh(SOUND_ID id, AudioSource& s, float v) {
  // Only the sword draws one of its swings, so the other sounds leave the random sequence alone.
  const std::string* clip = id == SOUND_ID::Sword ? &Pick(clips_.whooshSounds)
                                                  : ClipFor(id, {{SOUND_ID::Shield, &clips_.shieldSound},
                                                                 {SOUND_ID::Bow, &clips_.bowSound},
                                                                 {SOUND_ID::Axe, &clips_.axeSound},
                                                                 {SOUND_ID::Dagger, &clips_.daggerSound}});
  PlayVaried(s, clip, v);
}

void AudioManager::PlayVaried(AudioSource& source, const std::string* clip, float volume) {
  if (clip != nullptr) PlayOneShot(source, *clip, volume, true, 0.7f, 1.1f);
}

// Ignores the caller's source and plays on the non-spatialized one. Equal pitch bounds fix the
// pitch at 0.7.
void AudioManager::PlayLevelUp(AudioSource& /*source*/, float v) {
  if (combatSoundsOnly_) return;
  PlayOneShot(*nonSpatializedAudioSource_, clips_.levelUpSound, v, true, 0.7f, 0.7f);
}

void AudioManager::PlayKill(AudioSource& /*source*/, float v) {
  if (combatSoundsOnly_) return;
  PlayOneShot(*nonSpatializedAudioSource_, clips_.killSound, v, true, 1.5f, 1.5f);
}

void AudioManager::PlayGameOver() {
  if (combatSoundsOnly_) return;
  // The kill clip serves here too, slowed to 0.7 where PlayKill raises it to 1.5.
  nonSpatializedAudioSource_->SetPitch(0.7f);
  nonSpatializedAudioSource_->PlayOneShot(clips_.killSound, SFXUserVolume());
}

void AudioManager::PlayUIClick(bool withBlood) {
  PlayOneShot(*uiAudioSource_, clips_.shieldHitSound, 1.0f, true, 0.6f, 1.0f);
  // Each sound takes its pitch when it starts, so this second draw leaves the click before it
  // unchanged.
  if (withBlood) PlayOneShot(*uiAudioSource_, clips_.bloodSplashSound, 1.0f, true, 0.7f, 1.1f);
}

void AudioManager::PlayUIGiveUp() { PlayOneShot(*uiAudioSource_, clips_.deathSound, 1.0f, true, 0.7f, 1.1f); }
void AudioManager::PlayCardFlip() {
  PlayOneShot(*uiAudioSource_, clips_.cardFlipSound, 1.0f, true, 0.6f, 1.0f);
}
void AudioManager::PlayFireExplosion() {
  PlayOneShot(*uiAudioSource_, clips_.fireExplosionSound, 1.0f, true, 0.6f, 1.0f);
}

// One timer serves the coin, gem and upgrade beeps, so any of them holds back the others. After a
// beep it stands at 0.1; with frames of 0.04 seconds it falls to 0.06, 0.02 and -0.02, and the
// third frame lets the next beep through. A refused beep is dropped, not queued.
bool AudioManager::PassBeepThrottle() {
  if (beepTimer_ > 0.0f) return false;
  beepTimer_ = BEEP_MAX_FREQUENCY;
  return true;
}

void AudioManager::PlayCoinBeep() {
  if (PassBeepThrottle()) PlayOneShot(*uiAudioSource_, clips_.coinSound, 1.0f, false, 1.0f, 1.0f);
}
void AudioManager::PlayGemBeep() {
  if (PassBeepThrottle()) PlayOneShot(*uiAudioSource_, clips_.gemSound, 1.0f, false, 1.0f, 1.0f);
}
void AudioManager::PlayUpgradeBeep() {
  if (PassBeepThrottle()) PlayOneShot(*uiAudioSource_, clips_.upgradeSound, 0.6f, true, 0.75f, 1.0f);
}

}  // namespace Vellgard
