#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time as save files store it: 100-nanosecond ticks since 0001-01-01 00:00:00 of the proleptic
// Gregorian calendar, and whether the clock reading is local or UTC. No time zone conversion happens here; two
// values compare equal when both ticks and kind do.
struct DateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // The local wall clock, kind Local.
    static DateTime Now();
    static DateTime UtcNow();
    // Ticks are clamped to the representable range.
    static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                              DateTimeKind kind = DateTimeKind::Unspecified);

    DateTime AddTicks(int64_t delta) const;
    DateTime AddMinutes(int64_t minutes) const { return AddTicks(minutes * kTicksPerMinute); }

    // "2024-02-29T23:59:00.1234567", with a trailing "Z" for UTC; no offset is written for local time.
    std::string ToIsoString() const;
    // Reads what ToIsoString writes; the fraction may have 0 to 7 digits. A trailing "Z" makes the kind Utc,
    // otherwise `kind` is used.
    static std::optional<DateTime> FromIsoString(std::string_view text, DateTimeKind kind = DateTimeKind::Local);

    bool operator==(const DateTime&) const = default;
};

}  // namespace engine
