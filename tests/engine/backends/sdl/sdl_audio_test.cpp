/*
 * Runs SdlAudio on SDL's dummy driver, checking that pitch scales a sound's length inversely and
 * that a stopped sound's handle stays dead. The fixture picks the driver first, because SDL reads
 * the variable when audio opens. Each test then builds its own SdlAudio and skips if it did not
 * open.
 */
#include "engine/backends/sdl/sdl_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace engine::sdl {
namespace {

class SdlAudioTest : public testing::Test {
 protected:
  SdlAudioTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioTest, PitchChangesPlaybackLength) {
  SdlAudio audio(std::string(VELLGARD_SOURCE_DIR) + "/content/sounds");
  if (!audio.IsOpen()) GTEST_SKIP() << "no audio device";
  EXPECT_EQ(&AudioOutput::Current(), &audio);
  const double normal = audio.Duration("card_flip");
  ASSERT_GT(normal, 0);
  EXPECT_NEAR(audio.Duration("card_flip", 2), normal / 2, 1e-3);
  EXPECT_NEAR(audio.Duration("card_flip", 0.5f), normal * 2, 1e-3);
  EXPECT_NEAR(audio.Duration("card_flip", 0.7f), normal / 0.7, 1e-3);
}

TEST_F(SdlAudioTest, AStoppedSoundsHandleNoLongerReachesItsChannel) {
  SdlAudio audio(std::string(VELLGARD_SOURCE_DIR) + "/content/sounds");
  if (!audio.IsOpen()) GTEST_SKIP() << "no audio device";
  const int first = audio.Play("card_flip", 1, 0, 1.2f, true);
  ASSERT_GE(first, 0);
  EXPECT_TRUE(audio.IsPlaying(first));
  audio.Stop(first);
  EXPECT_FALSE(audio.IsPlaying(first));
  // The next sound may take the same channel; the old handle must not turn it down.
  const int second = audio.Play("card_flip", 1, 0, 1, true);
  ASSERT_GE(second, 0);
  EXPECT_NE(second, first);
  audio.SetVolume(first, 0);
  audio.Stop(first);
  EXPECT_TRUE(audio.IsPlaying(second));
  // A handle modulo 32 gives its mixer channel, so 5 and 37 would share channel 5. Volume -1 only
  // queries, showing that the old handle's SetVolume did not mute it.
  EXPECT_EQ(Mix_Volume(second % 32, -1), MIX_MAX_VOLUME);
}

}  // namespace
}  // namespace engine::sdl
