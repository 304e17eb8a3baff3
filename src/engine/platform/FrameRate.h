#pragma once

namespace engine {

// How fast the window's loop runs frames: at most `targetFrameRate` a second (0 or less: no cap of its own),
// and in step with the display's refresh while vsync is on and the renderer offers it. A frame that takes
// longer is never waited for. Headless runs don't wait at all.
class FrameRate {
public:
    static FrameRate& Current();

    static constexpr int kDefaultTargetFrameRate = 60;

    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
    bool vSync() const { return _vSync; }
    void SetVSync(bool value) { _vSync = value; }

    // The least time a frame takes, in seconds (0: as fast as vsync or the machine allows). While vsync paces the
    // frames it is a little shorter than the cap, so that waiting for the cap never misses a refresh.
    double ShortestFrame(bool vsyncActive) const;

private:
    friend class Engine;
    FrameRate() = default;

    // Taken off the cap while vsync is on, seconds.
    static constexpr double kVsyncSlack = 0.002;

    int _targetFrameRate = kDefaultTargetFrameRate;
    bool _vSync = true;
};

}  // namespace engine
