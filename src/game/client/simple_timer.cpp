/*
 * Switches the timer on and hands out its accumulated time; ResetTimer leaves TimerON unchanged.
 */
#include "game/client/simple_timer.h"

namespace Vellgard {

void SimpleTimer::StartTimer(bool reset) {
  if (reset) TimeSpent = 0;
  TimerON = true;
}

float SimpleTimer::ResetTimer() {
  const float spent = TimeSpent;
  TimeSpent = 0;
  return spent;
}

}  // namespace Vellgard
