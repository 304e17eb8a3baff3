#pragma once

namespace engine {

// When the window's frames start: on a schedule of their own, one frame's least time (FrameRate) after the last
// frame's planned start, so that the frames of a second are as many as the cap allows however long each one took
// or slept, and whether or not presenting waited for the display. Frames late by more than that time start the
// schedule again from now rather than running a burst to catch up. Times are seconds on any steady clock.
class FramePacer {
public:
    // Taken off the planned start while vsync is expected to pace the frame, so that waiting for the cap never
    // misses a refresh; the schedule itself keeps the cap's spacing, so a vsync that doesn't wait (a virtual
    // display) can't push the frames above the cap.
    static constexpr double kVsyncSlack = 0.002;

    // The time, no earlier than `now`, at which the next frame may start, for frames `shortest` seconds apart at
    // least (0: no cap, start at once); `vsyncPaces` while presenting waits for the display's refresh.
    double NextStart(double now, double shortest, bool vsyncPaces);
    // Notes that the frame planned by NextStart starts at `now`.
    void Start(double now, double shortest);

private:
    double _planned = 0;
    bool _started = false;
};

}  // namespace engine
