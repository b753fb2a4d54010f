/*
 * Measures seconds since construction on a monotonic clock, so changes to the system time cannot
 * move it backwards.
 */
#include "engine/clock.h"

#include <thread>

namespace engine {

double SteadyClock::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SteadyClock::SleepFor(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace engine
