#pragma once

namespace Vellgard {

// An accumulating timer: whoever owns it feeds it the time that passed.
class SimpleTimer {
 public:
  float TimeSpent = 0;
  bool TimerON = false;

  // Zeroes the time first when reset is true.
  void StartTimer(bool reset);
  // Adds the time whether or not the timer is on.
  void UpdateTimer(float timeDelta) { TimeSpent += timeDelta; }
  void StopTimer() { TimerON = false; }
  // The time spent so far; the timer starts again from 0.
  float ResetTimer();
};

}  // namespace Vellgard
