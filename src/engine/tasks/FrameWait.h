#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>

#include "engine/reactive/Disposable.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Resumer.h"
#include "engine/tasks/Task.h"

namespace engine {

class Scheduler;

enum class DelayType { GameTime, RealTime };

// A wait on the scheduler's frames: the next frame, a delay, or a condition. Awaited directly (no allocation), or
// turned into a Task for WhenAny, WhenAll and Forget. Never resumes in the frame it was requested in; a cancelled
// token ends it at once with OperationCanceledException.
class [[nodiscard]] FrameWait : private detail::ResumeNode {
public:
    // Moving is only allowed before the wait is awaited.
    FrameWait(FrameWait&& other) noexcept;
    FrameWait& operator=(FrameWait&&) = delete;
    ~FrameWait();

    bool await_ready();
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        static_assert(std::is_base_of_v<detail::TaskPromiseBase, Promise>, "frame waits are awaited from tasks");
        Bind(awaiting, awaiting.promise());
        Start();
    }
    void await_resume();

    Task<> AsTask() &&;
    operator Task<>() && { return std::move(*this).AsTask(); }

private:
    friend class Scheduler;
    friend FrameWait NextFrame(CancellationToken token);
    friend FrameWait Delay(double seconds, DelayType type, CancellationToken token);
    friend FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token);

    enum class Kind { NextFrame, Delay, Until };

    FrameWait(Scheduler& scheduler, Kind kind, DelayType clock, double seconds, std::function<bool()> predicate,
              CancellationToken token);

    void Start();
    // Asked by the scheduler's tick, from the frame after the request on.
    bool IsDue();
    void OnCanceled();

    Scheduler* _scheduler;
    Kind _kind;
    DelayType _clock;
    double _seconds;
    double _due = 0;
    int64_t _frame = 0;
    std::function<bool()> _predicate;
    CancellationToken _token;
    Disposable _registration;
    std::exception_ptr _error;
    bool _waiting = false;  // in the scheduler's list, not yet due
    bool _canceled = false;
};

}  // namespace engine
