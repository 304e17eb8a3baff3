#pragma once

#include "engine/serialization/DateTime.h"

namespace engine {

// The time of day as the game sees it: every service that asks what time it is (the daily reward, and whatever
// else counts days) reads this clock, never the system's. It starts at the system's local time when first asked,
// or at the moment the command line gives (`clamber --now`), and from then on advances with the frames' unscaled
// time: on the virtual clock in headless runs and tests, so a run repeats whatever the wall clock says.
class GameClock {
public:
    static GameClock& Current();

    // Local time.
    DateTime Now() const;
    // From here on the clock advances from `now` (kept as local time whatever its kind).
    void SetNow(DateTime now);
    // Moves the clock on by time the frames did not count: a window loop that drops the rest of a long frame (an
    // app back from the background) hands it here. Negative values are ignored.
    void Advance(double seconds);

private:
    friend class Engine;
    GameClock();

    DateTime _start;
    // Unscaled engine time when the clock read `_start`, in seconds.
    double _startUnscaledTime = 0;
};

}  // namespace engine
