#pragma once

#include <string>
#include <string_view>

#include "tessel/utils/date_time.h"

namespace Tessel::Utils {

// Dates travel as text in the round-trip form, e.g. 2024-05-01T12:30:45.1234567Z.
class DateConverter {
 public:
  static constexpr const char* FMT = "O";

  static std::string DateTimeToString(const DateTime& date);
  // An empty text is the minimum date; anything else must be in the round-trip form
  // (FormatException otherwise) and comes back in local time when it carries a zone.
  static DateTime StringToDateTime(std::string_view text);
};

}  // namespace Tessel::Utils
