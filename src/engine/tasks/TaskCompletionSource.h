#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/GameError.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Resumer.h"
#include "engine/tasks/Task.h"

namespace engine {

namespace detail {

template <class T>
class CompletionState {
public:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    CompletionState() = default;
    CompletionState(const CompletionState&) = delete;
    CompletionState& operator=(const CompletionState&) = delete;

    bool completed() const { return _completed; }

    bool TryComplete(std::optional<Stored> value, std::exception_ptr error) {
        if (_completed) {
            return false;
        }
        _completed = true;
        _value = std::move(value);
        _error = std::move(error);
        // One at a time from the front: a resumed waiter may destroy others.
        while (ResumeNode* waiter = _waiters.PopFront()) {
            Resumer::Resume(*waiter);
        }
        return true;
    }

    // Nobody can complete it any more: whoever waits is given up.
    void Abandon() {
        while (ResumeNode* waiter = _waiters.PopFront()) {
            waiter->promise()->Abandon();
        }
    }

    T Result() const {
        if (_error) {
            std::rethrow_exception(_error);
        }
        if constexpr (!std::is_void_v<T>) {
            return *_value;
        }
    }

    class Awaiter {
    public:
        explicit Awaiter(CompletionState& state) : _state(state) {}
        bool await_ready() const { return _state._completed; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> awaiting) {
            _resume.Bind(awaiting, awaiting.promise());
            _state._waiters.PushBack(_resume);
        }
        void await_resume() const {}

    private:
        CompletionState& _state;
        ResumeNode _resume;
    };

private:
    std::optional<Stored> _value;
    std::exception_ptr _error;
    NodeList _waiters;
    bool _completed = false;
};

}  // namespace detail

// A task completed by hand. Copies share one source. When the last copy is dropped before the task was
// completed, the coroutines waiting for it are destroyed without being resumed (they could never go on).
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _producer(std::make_shared<Producer>()) {}

    // A task that finishes when the source is completed; each call gives another one, with a copy of the result.
    engine::Task<T> Task() const { return Wait(_producer->state); }

    bool IsCompleted() const { return _producer->state->completed(); }

    template <class U = T>
    requires std::is_void_v<U>
    void SetResult() {
        if (!TrySetResult()) {
            throw GameError("The task is already completed");
        }
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() { return _producer->state->TryComplete(std::monostate{}, nullptr); }

    template <class U = T>
    requires(!std::is_void_v<U>) void SetResult(U value) {
        if (!TrySetResult(std::move(value))) {
            throw GameError("The task is already completed");
        }
    }
    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        return _producer->state->TryComplete(std::move(value), nullptr);
    }

    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) {
            throw GameError("The task is already completed");
        }
    }
    bool TrySetException(std::exception_ptr error) {
        if (!error) {
            throw GameError("Completing a task with an empty exception");
        }
        return _producer->state->TryComplete(std::nullopt, std::move(error));
    }

    bool TrySetCanceled() {
        return _producer->state->TryComplete(std::nullopt, std::make_exception_ptr(OperationCanceledException()));
    }

private:
    using State = detail::CompletionState<T>;

    struct Producer {
        std::shared_ptr<State> state = std::make_shared<State>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() {
            if (!state->completed()) {
                state->Abandon();
            }
        }
    };

    static engine::Task<T> Wait(std::shared_ptr<State> state) {
        co_await typename State::Awaiter(*state);
        co_return state->Result();
    }

    std::shared_ptr<Producer> _producer;
};

}  // namespace engine
