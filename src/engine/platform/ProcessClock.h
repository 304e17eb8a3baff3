#pragma once

namespace engine {

// Time since the process itself started (its exec, before the libraries were loaded and before main), as the
// system records it, for start-up figures. Linux only; elsewhere it counts from the first call.
class ProcessClock {
public:
    // Seconds; the system keeps the start in clock ticks (usually 1/100 s), so this reads up to a tick long.
    static double SecondsSinceStart();
};

}  // namespace engine
