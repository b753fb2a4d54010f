/*
 * Checks what an AudioSource sends to the audio output, using an output that records sounds in
 * place of a device. The fixture makes that recorder current and sets up a listener and a source
 * on separate objects, so tests can move either one and read back volume, pan and playing state.
 * The last test covers the resampling routine by itself.
 */
#include "engine/audio_source.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio_listener.h"
#include "engine/detail/resample.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/recording_audio_output.h"

namespace engine {
namespace {

class AudioTest : public testing::Test {
 protected:
  AudioTest() { AudioOutput::SetCurrent(&output); }
  // This body runs before the members are destroyed, so the shared pointer is cleared while the
  // recorder is still alive.
  ~AudioTest() override { AudioOutput::SetCurrent(nullptr); }

  Engine engine;
  RecordingAudioOutput output;
  GameObject& camera = GameObject::Create("Camera");
  AudioListener& listener = camera.AddComponent<AudioListener>();
  GameObject& emitter = GameObject::Create("Emitter");
  AudioSource& source = emitter.AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlayPassesVolumePitchAndLoopAndStopEndsTheClip) {
  source.SetClip("horn");
  source.SetVolume(0.5f);
  source.SetPitch(1.2f);
  source.SetLoop(true);
  source.Play();
  ASSERT_EQ(output.played().size(), 1u);
  const auto& p = output.played()[0];
  EXPECT_EQ(p.clip, "horn");
  EXPECT_FLOAT_EQ(p.volume, 0.5f);
  EXPECT_FLOAT_EQ(p.pitch, 1.2f);
  EXPECT_TRUE(p.loop);
  EXPECT_TRUE(source.isPlaying());
  source.PlayOneShot("clang", 0.5f);
  // A one-shot's own volume is multiplied by the source's, 0.5 * 0.5, and it does not take over
  // the source's looping.
  EXPECT_FLOAT_EQ(output.played()[1].volume, 0.25f);
  EXPECT_FALSE(output.played()[1].loop);
  source.Stop();
  EXPECT_TRUE(output.played()[0].stopped);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, SpatialBlendIsClampedAndMixesFlatAndDistanceVolume) {
  source.SetMinDistance(1);
  source.SetMaxDistance(11);
  struct Case {
    float blend;
    Vector2 at;
    float stored, volume, pan;
  };
  // Between the near distance 1 and the far distance 11 the volume falls in a straight line: at 6
  // it is (11 - 6) / 10 = 0.5. A blend of 0.5 averages that with the flat volume 1, giving 0.75,
  // and halves the pan. Blends outside 0 to 1 are stored clamped.
  for (const Case& c : {Case{-2, {6, 0}, 0, 1, 0},       // flat whatever the distance
                        Case{1, {0.5f, 0}, 1, 1, 0.5f},  // inside the near distance: full, half right
                        Case{1, {-6, 0}, 1, 0.5f, -1},   // halfway: half, on the left
                        Case{1, {0, 20}, 1, 0, 0},       // beyond the far distance: silent, ahead
                        Case{0.5f, {-6, 0}, 0.5f, 0.75f, -0.5f}, Case{22000, {0, 20}, 1, 0, 0}}) {
    source.SetSpatialBlend(c.blend);
    emitter.transform().SetPosition(c.at);
    EXPECT_FLOAT_EQ(source.spatialBlend(), c.stored) << c.blend;
    EXPECT_NEAR(source.EffectiveVolume(), c.volume, 1e-5) << c.blend << " " << c.at.x;
    EXPECT_NEAR(source.EffectivePan(), c.pan, 1e-5) << c.blend << " " << c.at.x;
  }
}

TEST_F(AudioTest, APlayingSourceFollowsTheListenerAndForgetsASoundThatEnded) {
  source.SetClip("fire");
  source.SetSpatialBlend(1);
  source.SetMaxDistance(11);
  emitter.transform().SetPosition({6, 0});
  source.Play();
  EXPECT_NEAR(output.played()[0].volume, 0.5f, 1e-5);
  camera.transform().SetPosition({6, 0});  // the camera (and its listener) moves onto the source
  // A playing sound gets its new volume and pan during an engine step, not at the moment something
  // moves.
  engine.Step(0.01);
  EXPECT_NEAR(output.played()[0].volume, 1, 1e-5);
  EXPECT_NEAR(output.played()[0].pan, 0, 1e-5);
  // Ends the sound on the output's side; the source learns of it in the next step.
  output.Finish(output.played()[0].handle);
  engine.Step(0.01);
  EXPECT_FALSE(source.isPlaying());
}

TEST(Resample, PitchChangesPlaybackLength) {
  std::vector<std::int16_t> stereo;
  for (int i = 0; i < 1000; ++i) {
    stereo.push_back(static_cast<std::int16_t>(i));
    stereo.push_back(static_cast<std::int16_t>(-i));
  }
  struct Case {
    float pitch;
    std::size_t frames;
  };
  // The length is 1000 / pitch, rounded: 0.7 gives 1429. Pitch 0 acts like 0.1 and 100 like 10,
  // which bounds the size of the result.
  for (const Case& c :
       {Case{1, 1000}, Case{2, 500}, Case{0.5f, 2000}, Case{0.7f, 1429}, Case{0, 10000}, Case{100, 100}}) {
    const auto out = detail::ResamplePcm16(stereo.data(), 1000, 2, c.pitch);
    EXPECT_EQ(out.size(), c.frames * 2) << c.pitch;
  }
  // Read twice as fast: every other frame, channels kept apart; half speed blends between.
  const auto fast = detail::ResamplePcm16(stereo.data(), 1000, 2, 2);
  EXPECT_EQ(fast[2], 2);
  EXPECT_EQ(fast[3], -2);
  const auto slow = detail::ResamplePcm16(stereo.data(), 1000, 2, 0.5f);
  EXPECT_EQ(slow[2], 1);  // frame 0.5 rounds up from 0.5
  EXPECT_EQ(slow[4], 1);
}

}  // namespace
}  // namespace engine
