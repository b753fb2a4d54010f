/*
 * Formats a count of seconds as clock text, padding each part by hand.
 */
#include "game/game_settings/challenge_settings.h"

namespace Vellgard {

std::string ChallengeSettings::FormatTimeLimit(std::int32_t seconds) {
  if (seconds < 0) seconds = 0;
  const std::int32_t hours = seconds / 3600;
  const std::int32_t r = seconds % 3600;
  const std::int32_t minutes = r / 60;
  const std::int32_t secs = r % 60;
  // 36000 seconds is ten hours, so anything less needs the zero; 3725 becomes 01:02:05.
  std::string text = (seconds < 36000 ? "0" : "") + std::to_string(hours) + ":";
  text += (r < 600 ? "0" : "") + std::to_string(minutes) + ":";
  text += (secs <= 9 ? "0" : "") + std::to_string(secs);
  return text;
}

}  // namespace Vellgard
