/*
 * Keeps the frame clocks in one function-local state and advances them in two stages. BeginFrame
 * adds the real duration to the unscaled clock and a capped, scaled one to game time;
 * BeginFixedStep then lets fixed time catch up with game time, one step per call. Between
 * BeginFixedStep and EndFixedStep, time and deltaTime answer with the fixed values, so the same
 * calls fit both kinds of update.
 */
#include "engine/time.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

struct TimeState {
  double time = 0;
  double deltaTime = 0;
  double unscaledTime = 0;
  double unscaledDeltaTime = 0;
  double fixedTime = 0;
  double fixedDeltaTime = 1.0 / 30.0;
  double maximumDeltaTime = 1.0 / 3.0;
  double timeScale = 1;
  bool inFixedStep = false;
};

TimeState& State() {
  static TimeState state;
  return state;
}

// Apart from the rest: the log reads it from the socket threads.
std::atomic<int> frameCount{0};

// Tolerance for sums of frame durations meeting a fixed step exactly.
constexpr double kEpsilon = 1e-9;

}  // namespace

int Time::FrameCount() { return frameCount.load(std::memory_order_relaxed); }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return State().inFixedStep ? State().fixedTime : State().time; }
float Time::deltaTime() {
  return static_cast<float>(State().inFixedStep ? State().fixedDeltaTime : State().deltaTime);
}
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::fixedTime() { return static_cast<float>(State().fixedTime); }
float Time::fixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }
void Time::SetFixedDeltaTime(double seconds) {
  // A step of zero would keep BeginFixedStep returning true forever, so such values leave the old
  // step in place.
  if (seconds > 0) State().fixedDeltaTime = seconds;
}
float Time::maximumDeltaTime() { return static_cast<float>(State().maximumDeltaTime); }
void Time::SetMaximumDeltaTime(float seconds) {
  if (seconds > 0) State().maximumDeltaTime = seconds;
}
float Time::realtimeSinceStartup() { return unscaledTime(); }
double Time::realtimeSinceStartupAsDouble() { return State().unscaledTime; }
float Time::timeScale() { return static_cast<float>(State().timeScale); }
// NaN also becomes 0, because std::max keeps its first argument when the comparison is false.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

// Puts back the default scale, step and cap too, not just the clocks.
void Time::Reset() {
  State() = TimeState();
  frameCount.store(0, std::memory_order_relaxed);
}

void Time::BeginFrame(double realSeconds) {
  TimeState& s = State();
  realSeconds = std::max(0.0, realSeconds);
  frameCount.fetch_add(1, std::memory_order_relaxed);
  s.unscaledTime += realSeconds;
  s.unscaledDeltaTime = realSeconds;
  // A long stall (a breakpoint, the app in the background) must not flood the fixed steps.
  s.deltaTime = std::min(realSeconds, s.maximumDeltaTime) * s.timeScale;
  // With the default cap and scale, a 1 s stall adds 1 s to unscaledTime but about 0.333 s here,
  // which is some ten fixed steps.
  s.time += s.deltaTime;
}

bool Time::BeginFixedStep() {
  TimeState& s = State();
  // A 0.05 s first frame at a step of 1/30 runs one step; the remaining 0.0167 s stays in game
  // time for the next frame.
  if (s.fixedTime + s.fixedDeltaTime > s.time + kEpsilon) return false;
  s.fixedTime += s.fixedDeltaTime;
  s.inFixedStep = true;
  return true;
}

void Time::EndFixedStep() { State().inFixedStep = false; }

}  // namespace engine
