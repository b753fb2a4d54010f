/*
 * Drives the engine with chosen frame lengths and checks what the game, real and fixed clocks make
 * of them. FixedCounter turns the order of callbacks into numbers by counting the fixed steps that
 * run before each Update. The tables give the expected count for every frame, so a remainder
 * carried over wrongly shows in the frame where it happens.
 */
#include "engine/time.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/game_object.h"

namespace {

// Counts fixed steps per frame and what the clocks read inside them.
class FixedCounter : public engine::Behaviour {
 public:
  std::vector<int> stepsPerFrame;
  std::vector<float> fixedTimes;
  std::vector<float> fixedDeltas;

 protected:
  void FixedUpdate() override {
    ++pending_;
    // Inside a fixed step time() reads the fixed clock, so successive entries are one step apart
    // even when several steps share a frame.
    fixedTimes.push_back(engine::Time::time());
    fixedDeltas.push_back(engine::Time::deltaTime());
  }
  void Update() override {
    // Works because a frame's fixed steps run before its Update; the count is then reset for the
    // next frame.
    stepsPerFrame.push_back(pending_);
    pending_ = 0;
  }

 private:
  int pending_ = 0;
};

struct FixedCase {
  const char* name;
  double frame;
  float timeScale;
  std::vector<int> steps;
};

class FixedSteps : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedSteps, AccumulateGameTimeInThirtiethsOfASecond) {
  engine::Engine engine;
  auto& counter = engine::GameObject::Create("c").AddComponent<FixedCounter>();
  engine::Time::SetTimeScale(GetParam().timeScale);
  for (std::size_t i = 0; i < GetParam().steps.size(); ++i) engine.Step(GetParam().frame);
  EXPECT_EQ(counter.stepsPerFrame, GetParam().steps);
  // The step length stays 1/30 at any time scale; the scale changes how many steps run, not how
  // long they are.
  for (float dt : counter.fixedDeltas) EXPECT_FLOAT_EQ(dt, 1.0f / 30);
  for (std::size_t i = 0; i < counter.fixedTimes.size(); ++i) {
    EXPECT_NEAR(counter.fixedTimes[i], (i + 1) / 30.0, 1e-5);
  }
}

// Frames of 1/60 fill one step every second frame. Frames of 0.05 are worth 1.5 steps, so they
// give 1 with a half left over, then 2. A stall of 2 seconds is cut to 10 steps, a third of a
// second.
const FixedCase kFixedCases[] = {
    {"SixtyFramesASecond", 1.0 / 60, 1, {0, 1, 0, 1, 0, 1}},
    {"ThirtyFramesASecond", 1.0 / 30, 1, {1, 1, 1, 1}},
    {"TwentyFramesASecond", 0.05, 1, {1, 2, 1, 2}},
    {"HalfSpeedAtThirty", 1.0 / 30, 0.5f, {0, 1, 0, 1}},
    {"ScaleZeroStopsFixedSteps", 1.0 / 30, 0, {0, 0, 0}},
    {"StallIsCappedAtTenSteps", 2.0, 1, {10, 10}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FixedSteps, testing::ValuesIn(kFixedCases),
                         [](const testing::TestParamInfo<FixedCase>& info) { return info.param.name; });

// A step set in code must meet frame sums exactly: ten frames a second are three steps each.
TEST(Time, SetFixedStepMeetsFrameSumsExactly) {
  engine::Engine engine;
  engine::Time::SetFixedDeltaTime(1.0 / 30);
  auto& counter = engine::GameObject::Create("c").AddComponent<FixedCounter>();
  for (int i = 0; i < 30; ++i) engine.Step(0.1);
  // Rounding that fell just short of a step would show as a 2 followed by a 4, even though the
  // total still came to 90.
  EXPECT_EQ(counter.stepsPerFrame, std::vector<int>(30, 3));
}

TEST(Time, FrameClocksFollowSteppedDurations) {
  engine::Engine engine;
  EXPECT_EQ(engine::Time::FrameCount(), 0);
  engine.Step(0.25);
  engine::Time::SetTimeScale(2);
  engine.Step(0.25);
  EXPECT_EQ(engine::Time::FrameCount(), 2);
  // The second frame is doubled to 0.5, so game time is 0.25 + 0.5 = 0.75 while real time is 0.5.
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(engine::Time::time(), 0.75f);
  EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 0.5f);
  // A negative scale is raised to zero, so game time cannot run backwards.
  engine::Time::SetTimeScale(-1);
  EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST(Time, StepWithoutDurationReadsTheInjectedClock) {
  auto clock = std::make_shared<engine::ManualClock>();
  engine::Engine engine(nullptr, clock);
  // The first step sets the starting point; the second measures the 0.2 the clock was advanced
  // since then.
  engine.Step();
  clock->Advance(0.2);
  engine.Step();
  EXPECT_FLOAT_EQ(engine::Time::realtimeSinceStartup(), 0.2f);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.2f);
}

}  // namespace
