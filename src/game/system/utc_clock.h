#pragma once

#include <functional>
#include <utility>

#include "tessel/utils/date_time.h"

namespace Vellgard {

// The current UTC time of the screens' countdowns; tests set a fixed one.
class UtcClock {
 public:
  static Tessel::Utils::DateTime Now() { return now_ ? now_() : Tessel::Utils::DateTime::UtcNow(); }
  static void Set(std::function<Tessel::Utils::DateTime()> now) { now_ = std::move(now); }
  static void Reset() { now_ = nullptr; }

 private:
  static inline std::function<Tessel::Utils::DateTime()> now_;
};

}  // namespace Vellgard
