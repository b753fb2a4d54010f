/*
 * Exercises tick-based dates and their text form under time zones that the tests set themselves,
 * so results don't depend on the machine's zone. A date holds 100-nanosecond ticks since
 * 0001-01-01 plus a kind: Utc, Local or Unspecified. The converter writes the kind as a suffix (Z,
 * an offset, or nothing) and reads it back, turning zoned text into Local time. A ScopedTimeZone
 * must therefore be alive before a conversion that depends on local time. The last tests cover
 * arithmetic across kinds and narrowing to 32-bit integers.
 */
#include "tessel/utils/date_time.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/exception.h"
#include "support/scoped_time_zone.h"
#include "tessel/utils/date_converter.h"

namespace Tessel::Utils {
namespace {

using vellgard_test::ScopedTimeZone;

// POSIX zone strings count hours west of Greenwich, so the minus sign puts this zone ahead of UTC.
constexpr const char* kPlusTwo = "XXX-2";                   // fixed +02:00
// Summer time runs from the second Sunday of March to the first Sunday of November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";  // -05:00, summer -04:00

// The fraction is in ticks, so 1234567 prints as .1234567 and must stay below 10,000,000 to remain
// within the second.
DateTime At(int y, int mo, int d, int h, int mi, int s, int fraction, DateTimeKind kind) {
  return DateTime(DateTime(y, mo, d, h, mi, s).GetTicks() + fraction, kind);
}

TEST(DateTime, TicksCountFromYearOne) {
  // 739,006 days lie between 0001-01-01 and this date, and 739,006 * 864,000,000,000 ticks per day
  // gives the number.
  EXPECT_EQ(DateTime(2024, 5, 1).GetTicks(), 638501184000000000);
  // 9,999,999 ticks is one short of a full second, so the sum is the last representable tick.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).GetTicks() + 9999999, DateTime::MaxTicks);
  const DateTime leap(2024, 2, 29, 23, 59, 58);
  EXPECT_EQ(leap.Year(), 2024);
  EXPECT_EQ(leap.Month(), 2);
  EXPECT_EQ(leap.Day(), 29);
  EXPECT_EQ(leap.Second(), 58);
  EXPECT_THROW(DateTime(2023, 2, 29), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime(-1), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::MaxValue().Add(Ticks(1)), engine::ArgumentOutOfRangeException);
}

struct TextCase {
  const char* tz;
  DateTime date;
  const char* text;
};

class RoundTripText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RoundTripText, WritesSevenFractionDigitsAndZone) {
  // The zone has to be in place before the text is made, because the Local rows take their offset
  // from it.
  ScopedTimeZone zone(GetParam().tz);
  EXPECT_EQ(DateConverter::DateTimeToString(GetParam().date), GetParam().text);
}

// The zone affects only Local rows. The Utc row ends in Z and the minimum and maximum dates carry
// no suffix. The two New York rows show that the offset is chosen for the date being written, not
// for today.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTripText,
    ::testing::Values(TextCase{kPlusTwo, At(2024, 5, 1, 12, 30, 45, 1234567, DateTimeKind::Utc),
                               "2024-05-01T12:30:45.1234567Z"},
                      TextCase{kPlusTwo, DateTime::MinValue(), "0001-01-01T00:00:00.0000000"},
                      TextCase{kPlusTwo, At(2024, 5, 1, 14, 30, 45, 1, DateTimeKind::Local),
                               "2024-05-01T14:30:45.0000001+02:00"},
                      TextCase{kNewYork, At(2024, 1, 15, 8, 0, 0, 0, DateTimeKind::Local),
                               "2024-01-15T08:00:00.0000000-05:00"},
                      TextCase{kNewYork, At(2024, 7, 15, 8, 0, 0, 0, DateTimeKind::Local),
                               "2024-07-15T08:00:00.0000000-04:00"},
                      TextCase{"UTC0", DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"}));

TEST(DateConverter, ZoneTextsReadBackAsLocalInstants) {
  ScopedTimeZone zone(kPlusTwo);
  // 12:30 UTC becomes 14:30 at +02:00; the seven fraction digits survive the shift.
  const DateTime fromZ = DateConverter::StringToDateTime("2024-05-01T12:30:45.1234567Z");
  EXPECT_EQ(fromZ.Kind(), DateTimeKind::Local);
  EXPECT_EQ(fromZ.Hour(), 14);
  EXPECT_EQ(fromZ.FractionTicks(), 1234567);
  // Equality holds although one side is Local and the other Utc, since both name the same instant.
  EXPECT_EQ(fromZ, At(2024, 5, 1, 12, 30, 45, 1234567, DateTimeKind::Utc));
  // Written again it carries the device's offset instead of Z.
  EXPECT_EQ(DateConverter::DateTimeToString(fromZ), "2024-05-01T14:30:45.1234567+02:00");

  // 12:30:45 at -03:00 is 15:30:45 UTC, which is 17:30:45 in the test zone.
  const DateTime fromOffset = DateConverter::StringToDateTime("2024-05-01T12:30:45.0000000-03:00");
  EXPECT_EQ(fromOffset.Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateConverter::DateTimeToString(fromOffset), "2024-05-01T17:30:45.0000000+02:00");

  // Without a suffix there is nothing to convert from, so the hour stays 12.
  const DateTime unspecified = DateConverter::StringToDateTime("2024-05-01T12:30:45.0000000");
  EXPECT_EQ(unspecified.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(unspecified.Hour(), 12);
}

TEST(DateConverter, EmptyTextIsTheMinimumDate) {
  EXPECT_EQ(DateConverter::StringToDateTime("").GetTicks(), 0);
  EXPECT_EQ(DateConverter::DateTimeToString(DateConverter::StringToDateTime("")),
            "0001-01-01T00:00:00.0000000");
}

TEST(DateConverter, InstantsPastTheCalendarEndsAreHeldAtThem) {
  ScopedTimeZone zone(kNewYork);
  // New York is behind UTC, so the local time would fall before tick 0; the result stops at 0 and
  // is still Local.
  const DateTime early = DateConverter::StringToDateTime("0001-01-01T00:00:00.0000000Z");
  EXPECT_EQ(early.GetTicks(), 0);
  EXPECT_EQ(early.Kind(), DateTimeKind::Local);
  // Now the zone is ahead of UTC, which pushes the last instant past the upper end instead. This
  // inner object is destroyed before the outer one.
  ScopedTimeZone east(kPlusTwo);
  EXPECT_EQ(DateConverter::StringToDateTime("9999-12-31T23:59:59.9999999Z").GetTicks(), DateTime::MaxTicks);
}

class MalformedDateText : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedDateText, FailsWithFormatError) {
  EXPECT_THROW(DateConverter::StringToDateTime(GetParam()), engine::FormatException);
}

// Near misses of the accepted layout: six or eight fraction digits, a space for T, a lowercase z,
// an offset without its colon or as large as +15:00. Others have the right shape but impossible
// values, such as month 13, hour 24, year 0 or 29 February 2023.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedDateText,
                         ::testing::Values("2024-05-01T12:30:45.123456Z", "2024-05-01T12:30:45.12345678",
                                           "2024-05-01 12:30:45.1234567Z", "2024-13-01T12:30:45.1234567Z",
                                           "2023-02-29T12:30:45.1234567Z", "2024-05-01T24:00:00.0000000Z",
                                           "2024-05-01T12:60:45.1234567Z", "2024-05-01T12:30:45.1234567z",
                                           "2024-05-01T12:30:45.1234567+15:00",
                                           "2024-05-01T12:30:45.1234567+0200", "0000-01-01T00:00:00.0000000",
                                           "2024-05-01T12:30:4a.1234567Z", "5/1/2024 12:30:45 PM"));

TEST(DateTime, DifferencesAndComparisonsAreBetweenUtcInstants) {
  ScopedTimeZone zone(kPlusTwo);
  const DateTime utc = At(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc);
  const DateTime local = At(2024, 5, 1, 14, 0, 0, 0, DateTimeKind::Local);
  // The raw ticks differ by two hours; the difference is zero because both sides are brought to
  // UTC first.
  EXPECT_EQ((local - utc).count(), 0);
  EXPECT_EQ(local, utc);
  const DateTime later = utc.AddHours(24);
  EXPECT_EQ(later.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(later - local).count(), 86400);
  EXPECT_LT(local, later);
  EXPECT_EQ(local.ToUniversalTime().Hour(), 12);
  EXPECT_EQ(utc.ToLocalTime().Hour(), 14);
}

TEST(DateTime, LocalConversionFollowsDaylightSaving) {
  ScopedTimeZone zone(kNewYork);
  // The same UTC noon is 7 o'clock in January (-5) and 8 o'clock in July (-4).
  EXPECT_EQ(At(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 7);
  EXPECT_EQ(At(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 8);
  EXPECT_EQ(At(2024, 7, 15, 8, 0, 0, 0, DateTimeKind::Local).ToUniversalTime().Hour(), 12);
}

TEST(SaturatingConversions, HoldAtTheInt32Range) {
  struct Case {
    double value;
    std::int32_t expected;
  };
  // Fractions are cut toward zero, values beyond the range stop at the nearest limit, and NaN,
  // which has no nearest limit, becomes 0.
  for (const Case& c :
       {Case{1.9, 1}, Case{-1.9, -1}, Case{3e9, std::numeric_limits<std::int32_t>::max()},
        Case{-3e9, std::numeric_limits<std::int32_t>::min()},
        Case{std::numeric_limits<double>::infinity(), std::numeric_limits<std::int32_t>::max()},
        Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    EXPECT_EQ(SaturateToInt32(c.value), c.expected) << c.value;
  }
  // -15,000,000 ticks is -1.5 seconds, cut toward zero to -1.
  EXPECT_EQ(WholeSecondsSaturated(Ticks(-15'000'000)), -1);
  // The whole calendar spans over 315 billion seconds, far above the 32-bit maximum of
  // 2,147,483,647.
  EXPECT_EQ(WholeSecondsSaturated(DateTime::MaxValue() - DateTime::MinValue()),
            std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace Tessel::Utils
