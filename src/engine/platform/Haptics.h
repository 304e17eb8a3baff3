#pragma once

namespace engine {

// Vibration. The medium impact is a short rumble of the first haptic device; without one it does nothing
// (and says so once in the log).
class Haptics {
public:
    static void MediumImpact();
    // Closes the device; the next impact opens it again.
    static void Shutdown();
};

}  // namespace engine
