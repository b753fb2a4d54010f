#pragma once

#include "engine/behaviour.h"
#include "tessel/utils/date_time.h"

namespace Vellgard {

// The player's active challenge on the challenges screen: progress, countdown, unmet
// equipment conditions and the cancel or complete button.
class ActiveChallengeUI final : public engine::Behaviour {
 public:
  // Whether the current UTC time is after the date.
  static bool CheckIfExpired(const Tessel::Utils::DateTime& date);
  // Seconds from now until the date, negative when it has passed.
  static double GetSecondDifferenceOfTimes(const Tessel::Utils::DateTime& date);
};

}  // namespace Vellgard
