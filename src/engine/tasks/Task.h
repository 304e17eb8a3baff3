#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/GameError.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Resumer.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

class TaskBase;
class TaskPromiseBase;
class TaskGroupAwaiter;
template <class T, bool Owning>
class TaskAwaiter;

// Whoever waits for a task to finish: an awaiting coroutine, or WhenAll / WhenAny.
class TaskObserver {
public:
    virtual void OnTaskFinished() noexcept = 0;
    // The task can never finish and is being given up. Returns the coroutine that waits for it, to be given up
    // in turn, or null when the observer dealt with the task itself.
    virtual TaskPromiseBase* OnTaskAbandoned() noexcept = 0;

protected:
    ~TaskObserver() = default;
};

// What every task coroutine shares: the outcome, who owns the frame and who waits for it.
// A frame is owned by one Task handle, or by nobody (forgotten or dropped before it finished); then it frees
// itself when it finishes, logging an error that escaped it.
class TaskPromiseBase {
public:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> handle) const noexcept {
            return handle.promise().OnFinalSuspend();
        }
        void await_resume() const noexcept {}
    };

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    // Tasks start at once and run until their first suspension.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept;

    bool finished() const { return _finished; }
    bool faulted() const { return _exception != nullptr && !_canceled; }
    bool canceled() const { return _canceled; }

    // Gives up this suspended coroutine, which can never be resumed (what it waits for is gone), together with
    // every coroutine waiting for it. Frames are destroyed, never resumed.
    void Abandon() noexcept;

protected:
    void RethrowIfFailed() {
        _errorObserved = true;
        if (_exception) {
            std::rethrow_exception(_exception);
        }
    }

    std::coroutine_handle<> _self;

private:
    friend class TaskBase;
    friend class TaskGroupAwaiter;
    template <class T, bool Owning>
    friend class TaskAwaiter;
    friend class FreeOnExit;

    bool OnFinalSuspend() noexcept;
    void ReportUnobservedError() noexcept;
    // Destroys frames one at a time, never nested, so that freeing a long chain cannot overflow the stack.
    static void Free(TaskPromiseBase& promise) noexcept;

    std::exception_ptr _exception;
    TaskObserver* _observer = nullptr;
    TaskBase* _owner = nullptr;
    TaskPromiseBase* _nextToFree = nullptr;
    bool _finished = false;
    bool _canceled = false;
    bool _doomed = false;
    bool _errorObserved = false;

    static inline TaskPromiseBase* _freeList = nullptr;
    static inline bool _freeing = false;
};

// The owning handle, without the result type. Dropping it lets the coroutine go on detached.
class TaskBase {
public:
    TaskBase() = default;
    TaskBase(TaskBase&& other) noexcept : _promise(std::exchange(other._promise, nullptr)) {
        if (_promise != nullptr) {
            _promise->_owner = this;
        }
    }
    TaskBase& operator=(TaskBase&& other) noexcept {
        if (this != &other) {
            Release();
            _promise = std::exchange(other._promise, nullptr);
            if (_promise != nullptr) {
                _promise->_owner = this;
            }
        }
        return *this;
    }
    ~TaskBase() { Release(); }

    // False for a moved-from task, or one whose coroutine was given up when its scheduler went away.
    bool IsValid() const { return _promise != nullptr; }
    bool IsCompleted() const { return _promise != nullptr && _promise->finished(); }
    bool IsFaulted() const { return IsCompleted() && _promise->faulted(); }
    bool IsCanceled() const { return IsCompleted() && _promise->canceled(); }

    // Detaches the coroutine: it runs on by itself, and an error that escapes it is logged (a cancellation is not).
    void Forget() { Release(); }

protected:
    explicit TaskBase(TaskPromiseBase& promise) : _promise(&promise) { promise._owner = this; }

    void Release() noexcept {
        TaskPromiseBase* promise = std::exchange(_promise, nullptr);
        if (promise == nullptr) {
            return;
        }
        promise->_owner = nullptr;
        // A finished task that is still awaited is freed by its awaiter once it has taken the result.
        if (promise->_finished && promise->_observer == nullptr) {
            TaskPromiseBase::Free(*promise);
        }
    }

    TaskPromiseBase* _promise = nullptr;

private:
    friend class TaskPromiseBase;
    friend class TaskGroupAwaiter;
};

template <class T>
class TaskPromise final : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;

    template <class U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { _value.emplace(std::forward<U>(value)); }

    T TakeResult() {
        RethrowIfFailed();
        return std::move(*_value);
    }
    T CopyResult() {
        RethrowIfFailed();
        return *_value;
    }

private:
    std::optional<T> _value;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void TakeResult() { RethrowIfFailed(); }
    void CopyResult() { RethrowIfFailed(); }
};

// Frees a task nobody owns any more once its result has been taken (also when taking it throws).
class FreeOnExit {
public:
    explicit FreeOnExit(TaskPromiseBase& promise) : _promise(promise) {}
    ~FreeOnExit() { TaskPromiseBase::Free(_promise); }
    FreeOnExit(const FreeOnExit&) = delete;
    FreeOnExit& operator=(const FreeOnExit&) = delete;

private:
    TaskPromiseBase& _promise;
};

// Awaits one task. The owning form takes the task over (`co_await SomethingAsync()` or `co_await std::move(t)`)
// and frees its frame as soon as the await is over.
template <class T, bool Owning>
class TaskAwaiter final : public TaskObserver {
public:
    explicit TaskAwaiter(Task<T>&& task) requires Owning : _task(std::move(task)), _child(_task.promise()) {}
    explicit TaskAwaiter(Task<T>& task) requires(!Owning) : _child(task.promise()) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;

    ~TaskAwaiter() {
        if (_child != nullptr && _child->_observer == this) {
            // The awaiting coroutine is being destroyed while it waits.
            _child->_observer = nullptr;
            if (_child->_doomed || (_child->_finished && _child->_owner == nullptr)) {
                TaskPromiseBase::Free(*_child);
            }
        }
    }

    bool await_ready() const {
        if (_child == nullptr) {
            throw GameError("Awaiting an empty task");
        }
        return _child->finished();
    }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        static_assert(std::is_base_of_v<TaskPromiseBase, Promise>, "tasks are awaited from tasks");
        if (_child->_observer != nullptr) {
            throw GameError("A task is awaited by one coroutine at a time");
        }
        _resume.Bind(awaiting, awaiting.promise());
        _child->_observer = this;
    }

    T await_resume() {
        TaskPromise<T>* child = std::exchange(_child, nullptr);
        if (child->_observer == this) {
            child->_observer = nullptr;
        }
        if (child->_owner == nullptr && child->_observer == nullptr) {
            // Its handle was dropped while we waited: nobody else can free it.
            FreeOnExit free(*child);
            return child->TakeResult();
        }
        if constexpr (Owning) {
            return child->TakeResult();
        } else {
            return child->CopyResult();
        }
    }

    void OnTaskFinished() noexcept override { Resumer::Resume(_resume); }
    TaskPromiseBase* OnTaskAbandoned() noexcept override { return _resume.promise(); }

private:
    [[no_unique_address]] std::conditional_t<Owning, Task<T>, std::monostate> _task;
    TaskPromise<T>* _child;
    ResumeNode _resume;
};

}  // namespace detail

// A coroutine that starts at once and runs until its first suspension; awaiting it yields its result or rethrows
// its error (awaiting a finished one does not suspend). Move-only. Dropping the handle before the coroutine
// finished is the same as Forget(): it runs on detached and logs an error that escapes it. Awaiting a task by
// value (`co_await std::move(task)`) frees its frame as soon as the await is over; awaiting a named task copies
// the result and leaves the frame to the handle.
template <class T>
class [[nodiscard]] Task : public detail::TaskBase {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    auto operator co_await() & { return detail::TaskAwaiter<T, false>(*this); }
    auto operator co_await() && { return detail::TaskAwaiter<T, true>(std::move(*this)); }

    // The outcome of a finished task, for code that cannot await (a copy of the result, or its error rethrown).
    T Result() {
        if (!IsCompleted()) {
            throw GameError("The task has not finished");
        }
        return promise()->CopyResult();
    }

private:
    friend promise_type;
    template <class, bool>
    friend class detail::TaskAwaiter;

    explicit Task(promise_type& promise) : TaskBase(promise) {}
    promise_type* promise() const { return static_cast<promise_type*>(_promise); }
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() noexcept {
    _self = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<T>(*this);
}

inline Task<void> detail::TaskPromise<void>::get_return_object() noexcept {
    _self = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<void>(*this);
}

// A task that has already finished, for implementations with nothing to wait for.
inline Task<> CompletedTask() {
    co_return;
}

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

}  // namespace engine
