/*
 * Does calendar arithmetic on a single tick count paired with a kind. Calendar fields and text
 * come straight from the stored ticks, while comparison, subtraction and offsets go through
 * UtcTicks first. The helpers at the top turn day numbers into dates and back, ask the C library
 * for the zone offset, and read or write fixed-width digits. Both constructors that take values
 * reject what is out of range, so ticks_ stays within 0 to MaxTicks; code that may step past an
 * end clamps before constructing or throws.
 */
#include "tessel/utils/date_time.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

#include "engine/exception.h"

namespace Tessel::Utils {
namespace {

constexpr std::int64_t kTicksPerMinute = 60 * DateTime::TicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysToUnixEpoch * kTicksPerDay;

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March here, so a leap day is the last day of its year and needs no
  // special case. January and February belong to the year before.
  y -= m <= 2;
  // Division rounds toward zero, so a negative year is shifted by 399 first to get the floor. Each
  // era is 400 years, or 146097 days.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 gives the days before that month. For 1970-01-01
  // the month is 10, so doy is 306, doe is 135080 in era 4, and the result is 719162.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + kDaysToUnixEpoch;
}

struct Civil {
  int year;
  int month;
  int day;
};

// The inverse of DaysFromCivil, using the same March-based years and 400-year eras.
Civil CivilFromDays(std::int64_t daysSinceYearOne) {
  const std::int64_t z = daysSinceYearOne - kDaysToUnixEpoch + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Removes the leap days counted so far, so that dividing by 365 gives the year. Day 135080 of an
  // era becomes 134991, which gives year 369; day 306 of that year is then January 1, and the last
  // step moves it into 1970.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be known to be 1 to 12, because it indexes the table directly.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::int64_t Clamp(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks); }

// The device's offset from UTC, in ticks, at a UTC instant.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks) {
  // localtime_r is not required to read TZ itself, so the zone is loaded before each lookup.
  tzset();
  // Rounds down to whole seconds, also before 1970: one tick before the epoch divides to 0, and
  // the remainder test makes it -1.
  const std::time_t seconds =
      static_cast<std::time_t>((utcTicks - kUnixEpochTicks) / DateTime::TicksPerSecond -
                               ((utcTicks - kUnixEpochTicks) % DateTime::TicksPerSecond < 0));
  std::tm local{};
  // A failed lookup counts as no offset, so the time is then treated as UTC.
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

// The UTC instant of a local wall-clock time. A wall time in a gap or overlap of the time
// zone resolves to the offset in force just after the change.
std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
  // The offset depends on the UTC instant, which is what is being sought. The wall time stands in
  // for it first, and the second lookup uses the corrected instant. With +02:00 in force, 12:00 is
  // looked up as 12:00 UTC, then as 10:00 UTC, and 10:00 is returned. The result is not clamped
  // and may lie outside the calendar.
  const std::int64_t first = LocalOffsetAtUtc(Clamp(localTicks));
  const std::int64_t second = LocalOffsetAtUtc(Clamp(localTicks - first));
  return localTicks - second;
}

// Returns its argument so that the constructor can check it inside the initializer list.
std::int64_t RequireTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::MaxTicks) {
    throw engine::ArgumentOutOfRangeException(
        "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
  }
  return ticks;
}

// Writes exactly width digits from the right, padding with zeros: 7 at width 2 gives "07". The
// value must not be negative, higher digits that do not fit are dropped, and width may not exceed
// the buffer.
void AppendDigits(std::string& out, long long value, int width) {
  char buf[24];
  for (int i = width - 1; i >= 0; --i) {
    buf[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(buf, static_cast<std::size_t>(width));
}

// Reads width decimal digits at pos; false when any of them is not a digit.
bool ReadDigits(std::string_view text, std::size_t pos, int width, int& value) {
  // The caller must have checked that the text reaches pos + width. The longest field read is 7
  // digits, which fits an int.
  value = 0;
  for (int i = 0; i < width; ++i) {
    const char c = text[pos + static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

std::int64_t FromSystemClock(std::chrono::system_clock::time_point now) {
  // Casting to ticks drops anything finer than 100 ns, and the clamp keeps the DateTime
  // constructor from throwing.
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
  return Clamp(sinceEpoch + kUnixEpochTicks);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(RequireTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
  // The order of these tests matters: the month is checked before DaysInMonth uses it as an index.
  // A second of 60 is refused.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    throw engine::ArgumentOutOfRangeException(
        "Year, Month, and Day parameters describe an un-representable DateTime.");
  }
  ticks_ = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kTicksPerDay +
           hour * kTicksPerHour + minute * kTicksPerMinute + second * TicksPerSecond;
}

DateTime DateTime::UtcNow() {
  return DateTime(FromSystemClock(std::chrono::system_clock::now()), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

// These getters split the stored ticks as they are, without a zone conversion, so a UTC value
// gives UTC fields and a local value gives local ones.
int DateTime::Year() const { return CivilFromDays(ticks_ / kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / kTicksPerDay).day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
int DateTime::Second() const { return static_cast<int>(ticks_ % kTicksPerMinute / TicksPerSecond); }
int DateTime::FractionTicks() const { return static_cast<int>(ticks_ % TicksPerSecond); }

std::int64_t DateTime::UtcTicks() const {
  return kind_ == DateTimeKind::Utc ? ticks_ : LocalToUtcTicks(ticks_);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(Clamp(UtcTicks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  // An unspecified time is already taken as wall-clock time, so only its kind changes.
  if (kind_ == DateTimeKind::Unspecified) return DateTime(ticks_, DateTimeKind::Local);
  return DateTime(Clamp(ticks_ + LocalOffsetAtUtc(ticks_)), DateTimeKind::Local);
}

Ticks DateTime::UtcOffset() const {
  if (kind_ == DateTimeKind::Utc) return Ticks(0);
  // Local minus UTC, so zones east of Greenwich are positive. UtcTicks is not clamped, which keeps
  // the offset right near the ends of the calendar.
  return Ticks(ticks_ - UtcTicks());
}

DateTime DateTime::Add(Ticks span) const {
  // The distance left to the end of the calendar in the span's direction is compared before
  // adding, so the sum cannot overflow. At 5 ticks, a span of -6 has room 5 and magnitude 6, and
  // throws.
  const std::int64_t room = span.count() >= 0 ? MaxTicks - ticks_ : ticks_;
  // The smallest int64 has no positive counterpart, so the largest stands in for it; that is still
  // more than any room.
  const std::int64_t magnitude = span.count() == std::numeric_limits<std::int64_t>::min()
                                     ? std::numeric_limits<std::int64_t>::max()
                                     : std::llabs(span.count());
  if (magnitude > room)
    throw engine::ArgumentOutOfRangeException(
        "The added or subtracted value results in an un-representable DateTime.");
  return DateTime(ticks_ + span.count(), kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
  const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
  // Written as a negated test so that NaN fails it too. It also keeps the cast to int64 in range;
  // Add then makes the exact check against the calendar.
  if (!(std::fabs(ticks) <= static_cast<double>(MaxTicks))) {
    throw engine::ArgumentOutOfRangeException(
        "The added or subtracted value results in an un-representable DateTime.");
  }
  return Add(Ticks(static_cast<std::int64_t>(ticks)));
}

DateTime DateTime::AddHours(double hours) const { return AddSeconds(hours * 3600.0); }

Ticks DateTime::operator-(const DateTime& other) const { return Ticks(UtcTicks() - other.UtcTicks()); }

std::strong_ordering DateTime::operator<=>(const DateTime& other) const {
  return UtcTicks() <=> other.UtcTicks();
}

// Agrees with the ordering above: with the device at +02:00, local 12:00 equals 10:00 UTC,
// although their texts differ.
bool DateTime::operator==(const DateTime& other) const { return UtcTicks() == other.UtcTicks(); }

std::string DateTime::ToRoundTripString() const {
  const Civil date = CivilFromDays(ticks_ / kTicksPerDay);
  std::string out;
  // The longest form is 27 characters plus a six-character offset.
  out.reserve(33);
  AppendDigits(out, date.year, 4);
  out += '-';
  AppendDigits(out, date.month, 2);
  out += '-';
  AppendDigits(out, date.day, 2);
  out += 'T';
  AppendDigits(out, Hour(), 2);
  out += ':';
  AppendDigits(out, Minute(), 2);
  out += ':';
  AppendDigits(out, Second(), 2);
  out += '.';
  AppendDigits(out, FractionTicks(), 7);
  if (kind_ == DateTimeKind::Utc) {
    out += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    const std::int64_t offsetMinutes = UtcOffset().count() / kTicksPerMinute;
    out += offsetMinutes < 0 ? '-' : '+';
    // The sign is already written, and AppendDigits needs a value that is not negative. An offset
    // of -330 minutes gives "-05:30".
    const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    AppendDigits(out, magnitude / 60, 2);
    out += ':';
    AppendDigits(out, magnitude % 60, 2);
  }
  return out;
}

std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text) {
  // yyyy-MM-ddTHH:mm:ss.fffffff is 27 characters; then nothing, Z, or +hh:mm / -hh:mm.
  constexpr std::size_t kBase = 27;
  // This length check must come first, since the code below indexes the text without further
  // bounds checks.
  if (text.size() != kBase && text.size() != kBase + 1 && text.size() != kBase + 6) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
      text[19] != '.') {
    return std::nullopt;
  }
  int year, month, day, hour, minute, second, fraction;
  if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
      !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) ||
      !ReadDigits(text, 17, 2, second) || !ReadDigits(text, 20, 7, fraction)) {
    return std::nullopt;
  }
  // ReadDigits yields no negative values, so the time fields need only upper limits. The month is
  // again tested before DaysInMonth.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59) {
    return std::nullopt;
  }
  const std::int64_t wall =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * kTicksPerDay +
      hour * kTicksPerHour + minute * kTicksPerMinute + second * TicksPerSecond + fraction;
  if (text.size() == kBase) return DateTime(wall, DateTimeKind::Unspecified);

  std::int64_t offset = 0;
  if (text.size() == kBase + 1) {
    if (text[kBase] != 'Z') return std::nullopt;
  } else {
    const char sign = text[kBase];
    int offsetHours, offsetMinutes;
    // Offsets reach at most 14 hours either way: +14:00 is accepted and +14:01 is refused.
    if ((sign != '+' && sign != '-') || text[kBase + 3] != ':' ||
        !ReadDigits(text, kBase + 1, 2, offsetHours) || !ReadDigits(text, kBase + 4, 2, offsetMinutes) ||
        offsetMinutes > 59 || offsetHours * 60 + offsetMinutes > 14 * 60) {
      return std::nullopt;
    }
    // The offset is later subtracted from the wall time, so 12:00+02:00 becomes 10:00 UTC.
    offset = (offsetHours * kTicksPerHour + offsetMinutes * kTicksPerMinute) * (sign == '-' ? -1 : 1);
  }
  // The instant is converted to the device's local time; one that falls past an end of the
  // calendar there is held at that end rather than refused.
  const std::int64_t utc = Clamp(wall - offset);
  return DateTime(Clamp(utc + LocalOffsetAtUtc(utc)), DateTimeKind::Local);
}

DateTime DateTime::ParseRoundTrip(std::string_view text) {
  if (auto parsed = TryParseRoundTrip(text)) return *parsed;
  throw engine::FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

std::int32_t SaturateToInt32(double value) {
  // Converting NaN or an out-of-range double to an integer is undefined, so those cases are
  // settled before the cast.
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

std::int32_t WholeSecondsSaturated(Ticks span) {
  // Integer division rounds toward zero, so -1.9 seconds gives -1. The whole calendar spans far
  // more seconds than an int32 holds, hence the clamp.
  const std::int64_t seconds = span.count() / DateTime::TicksPerSecond;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace Tessel::Utils
