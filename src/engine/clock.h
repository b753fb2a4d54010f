#pragma once

#include <chrono>

namespace engine {

// Where the frame loop reads real time. Tests inject a ManualClock.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds from an arbitrary start.
  virtual double Now() = 0;
  virtual void SleepFor(double seconds) = 0;
};

class SteadyClock final : public Clock {
 public:
  double Now() override;
  void SleepFor(double seconds) override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Time moves only when told; sleeping advances it.
class ManualClock final : public Clock {
 public:
  double Now() override { return now_; }
  void SleepFor(double seconds) override {
    if (seconds > 0) now_ += seconds;
  }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

}  // namespace engine
