#pragma once

#include <coroutine>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Observable.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Resumer.h"
#include "engine/tasks/Task.h"

namespace engine {

namespace detail {

template <class T>
class FirstEventAwaiter {
public:
    FirstEventAwaiter(IObservable<T>& source, CancellationToken token) : _source(source), _token(std::move(token)) {}
    FirstEventAwaiter(const FirstEventAwaiter&) = delete;
    FirstEventAwaiter& operator=(const FirstEventAwaiter&) = delete;
    ~FirstEventAwaiter() {
        _subscription.Dispose();
        _registration.Dispose();
    }

    bool await_ready() const { return _token.IsCancellationRequested(); }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> awaiting) {
        static_assert(std::is_base_of_v<TaskPromiseBase, Promise>, "streams are awaited from tasks");
        _resume.Bind(awaiting, awaiting.promise());
        _subscription = _source.Subscribe([this](const T& value) { OnEvent(value); });
        if (_value) {
            // Delivered during Subscribe (a reactive property's current value): no need to suspend.
            _subscription.Dispose();
            return false;
        }
        _suspended = true;
        _registration = _token.Register([this] { OnCanceled(); });
        return true;
    }

    T await_resume() {
        _registration.Dispose();
        if (!_value) {
            throw OperationCanceledException();
        }
        return std::move(*_value);
    }

private:
    void OnEvent(const T& value) {
        if (_value || _canceled) {
            return;
        }
        _value.emplace(value);
        if (!_suspended) {
            return;
        }
        _subscription.Dispose();
        _registration.Dispose();
        Resumer::Resume(_resume);
    }

    void OnCanceled() {
        if (_value || _canceled) {
            return;
        }
        _canceled = true;
        _subscription.Dispose();
        Resumer::Resume(_resume);
    }

    IObservable<T>& _source;
    CancellationToken _token;
    Disposable _subscription;
    Disposable _registration;
    std::optional<T> _value;
    ResumeNode _resume;
    bool _suspended = false;
    bool _canceled = false;
};

}  // namespace detail

// The next event of `source` (a reactive property's current value at once). Cancelling the token ends the wait
// with OperationCanceledException. A stream destroyed before it publishes leaves the task waiting until the
// token is cancelled.
template <class T>
Task<T> FirstAsync(IObservable<T>& source, CancellationToken token = {}) {
    co_return co_await detail::FirstEventAwaiter<T>(source, std::move(token));
}

// For streams built by the operators, which the task keeps alive while it waits.
template <class T>
Task<T> FirstAsync(Observable<T> source, CancellationToken token = {}) {
    co_return co_await detail::FirstEventAwaiter<T>(source, std::move(token));
}

}  // namespace engine
