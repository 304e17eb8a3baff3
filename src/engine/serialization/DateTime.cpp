/*
 * Converts between system clock readings, calendar dates, ISO text and 100-nanosecond ticks. Dates
 * go through DaysFromCivil and CivilFromDays, which are inverses and count years from March
 * internally. Clamp and AddTicks hold results between 0 and kMaxTicks, while text that names no
 * real date is refused instead of adjusted.
 */
#include "engine/serialization/DateTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace engine {
namespace {

// The 719162 days from 0001-01-01 to 1970-01-01 times kTicksPerDay (864,000,000,000).
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Days from 0001-01-01 to the given date (month 1-12), proleptic Gregorian.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    // January and February belong to the previous year here, so a leap day is the last day of its
    // year and shifts no later month.
    year -= month <= 2 ? 1 : 0;
    // Rounds down for negative years too, where plain division would round towards zero; yearOfEra
    // therefore stays within 0 to 399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Counts days from 1 March; the 153/5 slope reproduces the 31 and 30 day months. April 1 gives
    // (153 + 2) / 5 = 31, May 1 gives 308 / 5 = 61.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719162 days lie between 0001-01-01 and 1970-01-01.
    return era * 146097 + dayOfEra - 719468 + 719162;
}

struct Civil {
    int64_t year, month, day;
};

// The inverse of DaysFromCivil. A day past the end of a month that went in there comes out here as
// a date in a later month, which FromIsoString relies on.
Civil CivilFromDays(int64_t days) {
    days += 719468 - 719162;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365. On the era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399, not 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months since March: 0 is March, 11 is February.
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

int64_t Clamp(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks);
}

// Needs exactly `count` digits. `pos` moves only on success; `value` may hold a partial number
// after a failure.
bool ParseDigits(std::string_view text, size_t& pos, size_t count, int64_t& value) {
    if (pos + count > text.size()) {
        return false;
    }
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

// Leaves `pos` alone when the character differs, so it serves for optional characters as well as
// required ones.
bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

DateTime DateTime::UtcNow() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>>(sinceEpoch);
    return {Clamp(kUnixEpochTicks + ticks.count()), DateTimeKind::Utc};
}

DateTime DateTime::Now() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Seconds and fraction come from the same `now`; a second clock reading could fall in the next
    // second. The tm fields hold whole seconds only, so the rest is added at the end.
    auto fraction = now - std::chrono::system_clock::from_time_t(seconds);
    auto fractionTicks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>>(fraction).count();
    DateTime result = FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                local.tm_sec, DateTimeKind::Local);
    return result.AddTicks(fractionTicks);
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    int64_t days = DaysFromCivil(year, month, day);
    // The time of day is simply added, so a second of 60 from the clock carries into the next
    // minute. 60LL widens the sum before it is multiplied.
    int64_t ticks = days * kTicksPerDay + ((hour * 60 + minute) * 60LL + second) * kTicksPerSecond;
    return {Clamp(ticks), kind};
}

DateTime DateTime::AddTicks(int64_t delta) const {
    // Saturate instead of overflowing: both operands lie within about ±2^62.
    int64_t limit = delta > 0 ? kMaxTicks - ticks : -ticks;
    // `limit` has the sign of `delta`, so going back the nearer bound is the larger number: at
    // ticks 3, a delta of -5 applies -3.
    int64_t applied = delta > 0 ? std::min(delta, limit) : std::max(delta, limit);
    return {ticks + applied, kind};
}

std::string DateTime::ToIsoString() const {
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    Civil date = CivilFromDays(days);
    int64_t seconds = rest / kTicksPerSecond;
    // Local and Unspecified look the same in the text, so the reader's `kind` argument decides
    // between them.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}", date.year, date.month, date.day, seconds / 3600,
                       seconds / 60 % 60, seconds % 60, rest % kTicksPerSecond, kind == DateTimeKind::Utc ? "Z" : "");
}

std::optional<DateTime> DateTime::FromIsoString(std::string_view text, DateTimeKind kind) {
    size_t pos = 0;
    int64_t year, month, day, hour, minute, second;
    // The checks run left to right and stop at the first failure, each starting at the `pos` the
    // one before it left.
    if (!ParseDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ParseDigits(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ParseDigits(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ParseDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ParseDigits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ParseDigits(text, pos, 2, second)) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    if (Expect(text, pos, '.')) {
        size_t digits = 0;
        // Stops after seven digits, the resolution of a tick; an eighth stays unread and fails the
        // end-of-text check below.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos++] - '0');
            ++digits;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales a short fraction to ticks: ".5" reads as 5 and becomes 5,000,000, half a second.
        for (; digits < 7; ++digits) {
            fraction *= 10;
        }
    }
    if (Expect(text, pos, 'Z')) {
        kind = DateTimeKind::Utc;
    }
    if (pos != text.size() || year < 1 || month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    // Catches days the month lacks: 2023-02-30 comes back as March 2, so the month differs and the
    // text is refused.
    Civil check = CivilFromDays(DaysFromCivil(year, month, day));
    if (check.month != month || check.day != day) {
        return std::nullopt;
    }
    DateTime result = FromCivil(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                                static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second), kind);
    return result.AddTicks(fraction);
}

}  // namespace engine
