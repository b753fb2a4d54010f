#pragma once

namespace engine {

class Engine;

// The frame clocks. Game time advances by each frame's real duration, capped at
// maximumDeltaTime and scaled by timeScale; real time is not scaled. Values are those
// of the current frame (inside FixedUpdate: of the current fixed step).
class Time {
 public:
  // Frames begun since the engine started (1 in the first frame).
  static int FrameCount();
  static float time();
  static double timeAsDouble();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float fixedTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(double seconds);
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  // Real seconds from the engine's start to the start of this frame.
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static float timeScale();
  // Negative values are taken as 0.
  static void SetTimeScale(float scale);
  static bool inFixedTimeStep();

 private:
  friend class Engine;
  static void Reset();
  // Starts a frame that took `realSeconds`.
  static void BeginFrame(double realSeconds);
  // Runs `step` for every fixed step that fits into game time.
  template <class F>
  static void RunFixedSteps(F&& step);
  static bool BeginFixedStep();
  static void EndFixedStep();
};

template <class F>
void Time::RunFixedSteps(F&& step) {
  while (BeginFixedStep()) {
    step();
    EndFixedStep();
  }
}

}  // namespace engine
