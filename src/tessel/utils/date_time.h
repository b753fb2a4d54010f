#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessel::Utils {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A span of time in 100-ns ticks.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// A calendar date and time: 100-ns ticks since 0001-01-01 00:00:00 on the proleptic Gregorian
// calendar, read as UTC, as the device's local time or as unspecified. Local conversions go
// through the C library's time zone (TZ). Comparisons and differences are between instants:
// both sides are taken to UTC first (an unspecified time counts as local), so mixing kinds
// never skews a countdown.
class DateTime {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  // The minimum date, unspecified kind.
  constexpr DateTime() = default;
  // Throws ArgumentOutOfRangeException for ticks outside [0, MaxTicks].
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Throws ArgumentOutOfRangeException for a field outside its range.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(MaxTicks); }
  static DateTime UtcNow();
  static DateTime Now();

  std::int64_t GetTicks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // The 100-ns fraction of the second, 0 to 9999999.
  int FractionTicks() const;

  // Converts a local or unspecified time to UTC (and a UTC time to local) through the device's
  // time zone; a value already of the target kind is returned unchanged. Results past either
  // end of the calendar are clamped to it.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  // The device's offset from UTC at this time, for local and unspecified times; zero for UTC.
  Ticks UtcOffset() const;

  // Throws ArgumentOutOfRangeException when the result leaves the calendar.
  DateTime Add(Ticks span) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddHours(double hours) const;

  // The instant of this minus the instant of other.
  Ticks operator-(const DateTime& other) const;
  std::strong_ordering operator<=>(const DateTime& other) const;
  bool operator==(const DateTime& other) const;

  // The round-trip text: yyyy-MM-ddTHH:mm:ss.fffffff, then Z for UTC, the device's offset
  // (+hh:mm) for local, nothing for unspecified.
  std::string ToRoundTripString() const;
  // Parses exactly that form. A text with Z or an offset comes back as the same instant in
  // local time, kind local; a text without one comes back unspecified. Throws FormatException.
  static DateTime ParseRoundTrip(std::string_view text);
  static std::optional<DateTime> TryParseRoundTrip(std::string_view text);

 private:
  std::int64_t UtcTicks() const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Whole seconds of a span, the fraction dropped, saturated to the int32 range.
std::int32_t WholeSecondsSaturated(Ticks span);
// A double saturated to the int32 range, the fraction dropped; NaN gives 0.
std::int32_t SaturateToInt32(double value);

}  // namespace Tessel::Utils
