/*
 * Tells the time as a start date plus the unscaled time elapsed since it was set. SetNow replaces
 * both, while Advance moves only the date.
 */
#include "engine/platform/GameClock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Whole ticks, saturating where a date could not hold them anyway.
int64_t SecondsToTicks(double seconds) {
    constexpr double kLimit = static_cast<double>(DateTime::kMaxTicks);
    // Clamped before rounding, since llround has no defined result for values beyond its range.
    double ticks = std::clamp(seconds * static_cast<double>(DateTime::kTicksPerSecond), -kLimit, kLimit);
    return std::llround(ticks);
}

}  // namespace

GameClock& GameClock::Current() {
    return Engine::CurrentService<GameClock>();
}

GameClock::GameClock() : _start(DateTime::Now()), _startUnscaledTime(Time::unscaledTime()) {}

DateTime GameClock::Now() const {
    double elapsed = Time::unscaledTime() - _startUnscaledTime;
    return _start.AddTicks(SecondsToTicks(elapsed));
}

void GameClock::SetNow(DateTime now) {
    // The ticks are taken as they are, with no time zone conversion.
    _start = {now.ticks, DateTimeKind::Local};
    _startUnscaledTime = Time::unscaledTime();
}

void GameClock::Advance(double seconds) {
    // Written this way round so that NaN is turned away too.
    if (!(seconds > 0)) {
        return;
    }
    _start = _start.AddTicks(SecondsToTicks(seconds));
}

}  // namespace engine
