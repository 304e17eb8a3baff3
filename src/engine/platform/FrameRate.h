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

    // The least time from one frame's start to the next's, in seconds (0: as fast as vsync or the machine
    // allows). The window loop keeps to it with a FramePacer.
    double ShortestFrame() const;

private:
    friend class Engine;
    FrameRate() = default;

    int _targetFrameRate = kDefaultTargetFrameRate;
    bool _vSync = true;
};

}  // namespace engine
