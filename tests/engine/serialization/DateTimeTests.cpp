/*
 * Pins DateTime to counts of 100-nanosecond ticks from the start of year 1, through calendar
 * fields, ISO text in both directions and arithmetic. Table cases go from fields to ticks to text
 * and back, so a wrong constant shows up in more than one check.
 */
#include <gtest/gtest.h>

#include "engine/serialization/DateTime.h"

namespace engine {
namespace {

// The last case lies 9999999 ticks below kMaxTicks because the maximum is the last tick of that
// second, not its start.
TEST(DateTime, CivilDatesMapToTicksSinceYearOne) {
    struct Case {
        int year, month, day, hour, minute, second;
        int64_t ticks;
        const char* iso;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 0, "0001-01-01T00:00:00.0000000"},
        {1970, 1, 1, 0, 0, 0, 621355968000000000, "1970-01-01T00:00:00.0000000"},
        {2024, 2, 29, 23, 59, 0, 638448479400000000, "2024-02-29T23:59:00.0000000"},
        {9999, 12, 31, 23, 59, 59, DateTime::kMaxTicks - 9999999, "9999-12-31T23:59:59.0000000"},
    };
    for (const Case& c : cases) {
        DateTime date = DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(date.ticks, c.ticks) << c.iso;
        EXPECT_EQ(date.ToIsoString(), c.iso);
        EXPECT_EQ(DateTime::FromIsoString(c.iso, DateTimeKind::Unspecified), date);
    }
}

// The fraction is read as if padded to seven digits, so .5 gives 5000000 ticks. Text without a Z
// is local by default, and an offset such as +03:00 is refused.
TEST(DateTime, IsoTextKeepsFractionAndUtc) {
    DateTime utc{DateTime::kMaxTicks, DateTimeKind::Utc};
    EXPECT_EQ(utc.ToIsoString(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime::FromIsoString("9999-12-31T23:59:59.9999999Z"), utc);
    EXPECT_EQ(DateTime::FromIsoString("2024-02-29T23:59:00.5")->ticks, 638448479400000000 + 5000000);
    EXPECT_EQ(DateTime::FromIsoString("2024-02-29T23:59:00")->kind, DateTimeKind::Local);
    for (const char* bad :
         {"", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01 00:00:00", "2024-01-01T24:00:00",
          "2024-01-01T00:00:00.", "2024-01-01T00:00:00.12345678", "0000-01-01T00:00:00", "2024-01-01T00:00:00+03:00"}) {
        EXPECT_FALSE(DateTime::FromIsoString(bad)) << bad;
    }
}

// 100 ticks less a minute of 600000000 would be negative, so the result stays at 0. Adding
// INT64_MAX would overflow int64_t, so the limit has to be applied before such a sum is formed.
TEST(DateTime, ArithmeticSaturatesAtTheCalendarsEnds) {
    DateTime date{100, DateTimeKind::Local};
    EXPECT_EQ(date.AddMinutes(-1).ticks, 0);
    EXPECT_EQ(date.AddMinutes(1).ticks, 100 + DateTime::kTicksPerMinute);
    EXPECT_EQ(DateTime{DateTime::kMaxTicks - 1}.AddTicks(INT64_MAX).ticks, DateTime::kMaxTicks);
    EXPECT_EQ(date.AddMinutes(1).kind, DateTimeKind::Local);
}

TEST(DateTime, NowIsLocalAndLaterThanTheFormatsBirth) {
    DateTime now = DateTime::Now();
    EXPECT_EQ(now.kind, DateTimeKind::Local);
    // Needs a machine clock set later than the start of 2020.
    EXPECT_GT(now.ticks, DateTime::FromCivil(2020, 1, 1, 0, 0, 0).ticks);
    EXPECT_EQ(DateTime::UtcNow().kind, DateTimeKind::Utc);
}

}  // namespace
}  // namespace engine
