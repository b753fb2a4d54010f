/*
 * A real audio manager runs here against a recording output, so the tests can read which clips
 * were started and at what volume, pitch and loop setting. Time moves when a test steps the manual
 * clock, which makes throttling and fading exact. The manager's settings, the recording-mode flag,
 * the promotion flag and the client screens are shared by the whole process, so the fixture sets
 * or clears them around each test. Most tests call Make first and then trigger sounds directly or
 * through the game's events.
 */
#include "game/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/ads/yorrin_ads_state.h"
#include "game/audio/recording_sound_output.h"
#include "game/network/player_account.h"
#include "game/player/player_controller_client.h"
#include "game/services/i_client_screens.h"
#include "game/services/start_up_events.h"
#include "platform/stored_settings.h"
#include "support/temp_dir.h"

namespace Vellgard {
namespace {

// Reports that neither the inventory nor the death screen is up, for the match music test to
// install before control is gained.
struct InMatch final : IClientScreens {
  bool InventoryExists() const override { return false; }
  bool DeathScreenVisible() const override { return false; }
};

// An audio manager on a stepped clock, its sounds recorded, its volumes in a fresh store.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : settings(std::make_unique<platform::StoredSettings>(dir / "settings.db")) {
    AudioManager::SetSettings(settings.get());
    PlayerAccount::RecordingMode = false;
    YorrinAdsState::IsPlaying = false;
  }
  // This state outlives the fixture. The manager is given a plain pointer to the settings, so it
  // is cleared here, before the members and the store itself are destroyed.
  ~AudioTest() override {
    PlayerAccount::RecordingMode = false;
    ClientScreens::Reset();
    AudioManager::SetSettings(nullptr);
  }

  // One step gives the component its first frame, and the output is cleared afterwards so that a
  // test sees just the sounds it causes itself.
  AudioManager& Make() {
    AudioManager& audio = engine::GameObject::Create("audio").AddComponent<AudioManager>();
    audio.Setup(output, AudioClips::Default());
    world.Step(1.0 / 30);
    output->Clear();
    return audio;
  }

  // Restarts the app on the same store.
  void Restart() {
    // Replacing the store destroys the old one, so the manager must be handed the new pointer at
    // once.
    settings = std::make_unique<platform::StoredSettings>(dir / "settings.db");
    AudioManager::SetSettings(settings.get());
  }

  std::vector<std::string> Clips() const {
    std::vector<std::string> clips;
    for (const auto& s : output->Sounds()) clips.push_back(s.clip);
    return clips;
  }

  // Declared first and so destroyed last, after the settings store whose file lies in it.
  support::TempDir dir;
  std::unique_ptr<platform::StoredSettings> settings;
  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  std::shared_ptr<RecordingSoundOutput> output = std::make_shared<RecordingSoundOutput>();
};

TEST_F(AudioTest, VolumesDefaultThenSurviveRestart) {
  EXPECT_FLOAT_EQ(AudioManager::MusicUserVolume(), 0.5f);
  EXPECT_FLOAT_EQ(AudioManager::SFXUserVolume(), 1.0f);
  AudioManager::SetMusicUserVolume(0.2f);
  AudioManager::SetSFXUserVolume(0.4f);
  Restart();
  EXPECT_FLOAT_EQ(AudioManager::MusicUserVolume(), 0.2f);
  EXPECT_FLOAT_EQ(AudioManager::SFXUserVolume(), 0.4f);
  // The key strings are pinned as they stand: under a changed key, volumes saved earlier would no
  // longer be found.
  EXPECT_FLOAT_EQ(settings->GetFloat("musicVolumeAawefgawefawe"), 0.2f);
  EXPECT_FLOAT_EQ(settings->GetFloat("sfxVolumeAawefgawefawe"), 0.4f);
}

TEST_F(AudioTest, VolumeSettersChangePlayingSourcesAndOneShotsScaleByEffectsVolume) {
  AudioManager& audio = Make();
  StartUpEvents::OnMainMenuShown.Invoke();
  // The order matters for the indices below: entry 0 is the music and follows the music volume,
  // entry 1 is the ambience and follows the effects volume.
  ASSERT_EQ(Clips(), (std::vector<std::string>{"main_menu_music", "main_menu_ambience"}));
  EXPECT_FLOAT_EQ(output->Sounds()[0].volume, 0.5f);
  EXPECT_TRUE(output->Sounds()[0].loop);
  AudioManager::SetMusicUserVolume(0.3f);
  AudioManager::SetSFXUserVolume(0.25f);
  // The recorded entries track their sources, so a changed volume shows on sounds that are already
  // playing.
  EXPECT_FLOAT_EQ(output->Sounds()[0].volume, 0.3f);
  EXPECT_FLOAT_EQ(output->Sounds()[1].volume, 0.25f);
  audio.PlayCardFlip();
  EXPECT_FLOAT_EQ(output->Sounds().back().volume, 0.25f);
  // The pitch of a card flip is checked as a range, not as one value.
  EXPECT_GE(output->Sounds().back().pitch, 0.6f);
  EXPECT_LE(output->Sounds().back().pitch, 1.0f);
}

TEST_F(AudioTest, BeepsAreThrottledTogether) {
  AudioManager& audio = Make();
  audio.PlayCoinBeep();
  world.Step(0.02);
  audio.PlayGemBeep();
  world.Step(0.02);
  audio.PlayUpgradeBeep();
  // The gem comes 0.02 s and the upgrade 0.04 s after the coin. Both are dropped, so the three
  // kinds of beep share one throttle.
  EXPECT_EQ(Clips(), std::vector<std::string>{"coin"});
  world.Step(0.11);
  audio.PlayGemBeep();
  // This gem comes 0.15 s after the coin and plays. The two dropped beeps were not queued, or they
  // would show up here.
  EXPECT_EQ(Clips(), (std::vector<std::string>{"coin", "gem"}));
}

TEST_F(AudioTest, MatchMusicFollowsControlAndMap) {
  AudioManager& audio = Make();
  PlayerAccount& account = engine::GameObject::Create("account").AddComponent<PlayerAccount>();
  // The map has to be chosen before control is gained, since the clip is picked by the current map
  // at that moment.
  account.ChangeMap(SCENE_IDS::Naglfar);
  ClientScreens::Set(std::make_shared<InMatch>());
  auto& controller = engine::GameObject::Create("player").AddComponent<PlayerControllerClient>();
  PlayerControllerClient::OnClientControlGained.Invoke(controller);
  EXPECT_EQ(audio.musicAudioSource().clip(), "music_naglfar");
  EXPECT_TRUE(audio.musicAudioSource().isPlaying());
  PlayerControllerClient::OnClientControlLost.Invoke();
  EXPECT_FALSE(audio.musicAudioSource().isPlaying());

  // A map without music: the source gets no clip and plays nothing.
  AudioClips clips = AudioClips::Default();
  clips.music.clear();
  audio.Setup(output, clips);
  // Cleared after the second setup, so that whatever is recorded next comes from PlayMusic alone.
  output->Clear();
  audio.PlayMusic();
  EXPECT_EQ(audio.musicAudioSource().clip(), "");
  EXPECT_TRUE(output->Sounds().empty());
}

TEST_F(AudioTest, MenuMusicWaitsForCrossPromotionAndAdsSilence) {
  AudioManager& audio = Make();
  // While the flag is up, a request for the menu audio is dropped. It takes a new call after the
  // flag falls to start the music.
  YorrinAdsState::IsPlaying = true;
  audio.PlayMainMenuAudio();
  EXPECT_TRUE(output->Sounds().empty());
  YorrinAdsState::IsPlaying = false;
  audio.PlayMainMenuAudio();
  audio.StopForAds();
  // Ads mute the music without stopping it: the source keeps playing at volume 0, and the next
  // menu request brings back the user's 0.5.
  EXPECT_FLOAT_EQ(audio.musicAudioSource().volume(), 0.0f);
  EXPECT_TRUE(audio.musicAudioSource().isPlaying());
  audio.PlayMainMenuAudio();
  EXPECT_FLOAT_EQ(audio.musicAudioSource().volume(), 0.5f);
}

TEST_F(AudioTest, FadeInReachesUserVolumeAfterFiveSeconds) {
  AudioManager& audio = Make();
  audio.StartMusicFading();
  for (int i = 0; i < 25; ++i) world.Step(0.1);
  // 25 steps of 0.1 s are 2.5 s, half of the fade, so the volume is half of the default 0.5.
  EXPECT_NEAR(audio.musicAudioSource().volume(), 0.25f, 1e-3f);
  for (int i = 0; i < 26; ++i) world.Step(0.1);
  // 51 steps make 5.1 s. The step past the end absorbs rounding in the summed time and shows that
  // the volume stops at the user's value.
  EXPECT_FLOAT_EQ(audio.musicAudioSource().volume(), 0.5f);
}

TEST_F(AudioTest, EmptyChoicesPlayNothing) {
  AudioManager& audio = Make();
  AudioClips clips = AudioClips::Default();
  // With these lists empty there is no clip to pick, and the calls have to pass silently. The last
  // flag of PlayHit selects a separate clip that is not in the cleared list, so that hit still
  // sounds.
  clips.hitSounds.clear();
  clips.whooshSounds.clear();
  audio.Setup(output, clips);
  AudioSource own(output);
  audio.PlayCollectible(CollectableCollisionResult::None, own, 1.0f);
  audio.PlayHit(own, 1.0f, false);
  audio.PlayWhoosh(SOUND_ID::Sword, own, 1.0f);
  EXPECT_TRUE(output->Sounds().empty());
  audio.PlayHit(own, 1.0f, true);
  EXPECT_EQ(Clips(), std::vector<std::string>{"hit_female"});
}

TEST_F(AudioTest, RecordingModePlaysCombatSoundsOnly) {
  // Set before the manager is made, because its start is what stores a music volume of 0 in this
  // mode.
  PlayerAccount::RecordingMode = true;
  AudioManager& audio = Make();
  // The fallback of -1 tells a stored 0 apart from a key that was not written.
  EXPECT_FLOAT_EQ(settings->GetFloat("musicVolumeAawefgawefawe", -1.0f), 0.0f);
  AudioSource own(output);
  audio.PlayKill(own, 1.0f);
  audio.PlayLevelUp(own, 1.0f);
  audio.PlayGameOver();
  EXPECT_TRUE(output->Sounds().empty());
  audio.PlayWhoosh(SOUND_ID::Axe, own, 1.0f);
  audio.PlayDeath(own, 0.5f);
  EXPECT_EQ(Clips(), (std::vector<std::string>{"swing_axe", "death"}));
  // The volume passed in is scaled by the effects volume: 0.5 times the default 1.0.
  EXPECT_FLOAT_EQ(output->Sounds()[1].volume, 0.5f);
}

TEST_F(AudioTest, StingsHaveTheirFixedPitch) {
  AudioManager& audio = Make();
  AudioSource own(output);
  audio.PlayLevelUp(own, 1.0f);
  audio.PlayKill(own, 1.0f);
  audio.PlayGameOver();
  // Game over reuses the kill clip, and the pitch tells them apart: 1.5 for a kill, 0.7 for game
  // over.
  ASSERT_EQ(Clips(), (std::vector<std::string>{"level_up", "kill", "kill"}));
  EXPECT_FLOAT_EQ(output->Sounds()[0].pitch, 0.7f);
  EXPECT_FLOAT_EQ(output->Sounds()[1].pitch, 1.5f);
  EXPECT_FLOAT_EQ(output->Sounds()[2].pitch, 0.7f);
}

TEST(AudioClipsTest, EveryDefaultClipHasASoundFile) {
  const std::filesystem::path folder = std::filesystem::path(VELLGARD_SOURCE_DIR) / "content" / "sounds";
  // Fails for a clip that is named in the defaults but has no .wav of that name in the content
  // folder. The message prints the name.
  for (const std::string& name : AudioClips::Default().AllNames())
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / (name + ".wav"))) << name;
}

}  // namespace
}  // namespace Vellgard
