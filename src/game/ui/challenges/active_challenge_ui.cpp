#include "game/ui/challenges/active_challenge_ui.h"

#include "base/slog/log.h"
#include "game/system/utc_clock.h"

namespace Vellgard {

using Tessel::Utils::DateTime;

bool ActiveChallengeUI::CheckIfExpired(const DateTime& date) {
  Log::Error("Expiration: " + date.ToRoundTripString(), LogCategory::UI);
  return UtcClock::Now() > date.ToUniversalTime();
}

double ActiveChallengeUI::GetSecondDifferenceOfTimes(const DateTime& date) {
  return static_cast<double>((date.ToUniversalTime() - UtcClock::Now()).count()) / DateTime::TicksPerSecond;
}

}  // namespace Vellgard
