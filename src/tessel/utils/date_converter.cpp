/*
 * Forwards both conversions to DateTime's round-trip writer and parser, handling empty text before
 * the parser sees it.
 */
#include "tessel/utils/date_converter.h"

namespace Tessel::Utils {

std::string DateConverter::DateTimeToString(const DateTime& date) { return date.ToRoundTripString(); }

DateTime DateConverter::StringToDateTime(std::string_view text) {
  return text.empty() ? DateTime::MinValue() : DateTime::ParseRoundTrip(text);
}

}  // namespace Tessel::Utils
