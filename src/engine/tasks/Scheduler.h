#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/EngineSystem.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Resumer.h"

namespace engine {

// Resumes tasks that wait for frames: each Tick resumes, in the order they were requested, the waits that are
// due (next frame, elapsed delay, condition met). In the engine it ticks in the frame's update moment on the
// engine's clock; tests call Tick with a virtual one. Destroying it destroys the coroutines still waiting on it,
// without resuming them.
class Scheduler final : public EngineSystem {
public:
    // Becomes the current scheduler when none is.
    Scheduler();
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Current();
    static Scheduler* TryCurrent() { return _current; }

    // Makes a scheduler current while it lives, then restores the previous one.
    class Scope {
    public:
        explicit Scope(Scheduler& scheduler) : _previous(_current) { _current = &scheduler; }
        ~Scope() { _current = _previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Scheduler* _previous;
    };

    // The engine's frame begins (before any update of the frame, so that a wait requested during the frame's
    // updates resumes in the next frame, not in this frame's tick).
    void OnPlatformEvents() override;
    void OnUpdate() override;

    // Starts a frame at the given clock without resuming anything. Tick starts one itself when none was begun.
    void BeginFrame(double gameSeconds, double realSeconds);
    // Scaled and unscaled clocks in seconds. Game time stands still while the time scale is 0.
    void Tick(double gameSeconds, double realSeconds);

    double GameTime() const { return _gameTime; }
    double RealTime() const { return _realTime; }
    size_t WaitingCount() const { return _waits.size(); }

private:
    friend class FrameWait;

    void Add(FrameWait& wait);
    double Now(DelayType clock) const { return clock == DelayType::GameTime ? _gameTime : _realTime; }

    detail::NodeList _waits;
    double _gameTime = 0;
    double _realTime = 0;
    int64_t _frame = 0;
    bool _frameBegun = false;
    bool _ticking = false;

    static inline Scheduler* _current = nullptr;
};

// Resumes at the next frame's tick.
FrameWait NextFrame(CancellationToken token = {});
// Resumes at the first tick whose clock reached the request's time plus `seconds`, and never in the frame it was
// requested in (a delay of 0, or one that is negative or not a number, waits for the next frame).
FrameWait Delay(double seconds, DelayType type = DelayType::GameTime, CancellationToken token = {});
inline FrameWait Delay(double seconds, CancellationToken token) {
    return Delay(seconds, DelayType::GameTime, std::move(token));
}
// Does not suspend when `predicate` already holds; otherwise checks it at every tick from the next frame on.
// An exception from the predicate ends the wait with that exception.
FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

}  // namespace engine
