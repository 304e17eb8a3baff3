/*
 * Implements the awaitable side of a frame wait. Start records the current frame and due time and
 * links the wait into the scheduler, whose tick asks IsDue and resumes it. Cancellation takes the
 * other way out, through OnCanceled, and await_resume turns the outcome into a normal return or an
 * exception.
 */
#include "engine/tasks/FrameWait.h"

#include <utility>

#include "engine/tasks/Scheduler.h"

namespace engine {
namespace {

// Taken by value so that the coroutine's own frame holds the wait while the scheduler links to it.
Task<> AwaitFrameWait(FrameWait wait) {
    co_await wait;
}

}  // namespace

FrameWait::FrameWait(Scheduler& scheduler, Kind kind, DelayType clock, double seconds, std::function<bool()> predicate,
                     CancellationToken token)
    : _scheduler(&scheduler),
      _kind(kind),
      _clock(clock),
      _seconds(seconds),
      _predicate(std::move(predicate)),
      _token(std::move(token)) {}

// The node base starts out fresh, since list links and the bound coroutine belong to one address.
FrameWait::FrameWait(FrameWait&& other) noexcept
    : detail::ResumeNode(),
      _scheduler(other._scheduler),
      _kind(other._kind),
      _clock(other._clock),
      _seconds(other._seconds),
      _predicate(std::move(other._predicate)),
      _token(std::move(other._token)) {}

FrameWait::~FrameWait() {
    _registration.Dispose();
}

bool FrameWait::await_ready() {
    if (_token.IsCancellationRequested()) {
        _canceled = true;
        return true;
    }
    return _kind == Kind::Until && _predicate();
}

void FrameWait::Start() {
    _frame = _scheduler->_frame;
    // Written so that a NaN counts as 0.
    const double seconds = _seconds > 0 ? _seconds : 0;
    // Fixed at the request: a 2 second delay started at 10.0 is due in the first tick whose clock
    // reads at least 12.0.
    _due = _scheduler->Now(_clock) + seconds;
    _scheduler->Add(*this);
    _waiting = true;
    if (_token.CanBeCanceled()) {
        _registration = _token.Register([this] { OnCanceled(); });
    }
}

bool FrameWait::IsDue() {
    switch (_kind) {
        case Kind::NextFrame:
            return true;
        case Kind::Delay:
            return _scheduler->Now(_clock) >= _due;
        case Kind::Until:
            try {
                return _predicate();
            } catch (...) {
                // Kept for await_resume, so the error reaches the awaiting task instead of
                // escaping through the scheduler's tick.
                _error = std::current_exception();
                return true;
            }
    }
    return true;
}

void FrameWait::OnCanceled() {
    if (!_waiting) {
        return;  // already due: it resumes normally
    }
    _waiting = false;
    Unlink();
    _canceled = true;
    detail::Resumer::Resume(*this);
}

void FrameWait::await_resume() {
    _registration.Dispose();
    if (_canceled) {
        throw OperationCanceledException();
    }
    if (_error) {
        std::rethrow_exception(_error);
    }
}

Task<> FrameWait::AsTask() && {
    return AwaitFrameWait(std::move(*this));
}

}  // namespace engine
