#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ObserverList.h"
#include "engine/reactive/Unit.h"
#include "engine/tasks/OperationCanceledException.h"

namespace engine {

namespace detail {

// The shared state of one cancellation source and its tokens.
class CancellationState {
public:
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;
    ~CancellationState() {
        for (Disposable& registration : _parentRegistrations) {
            registration.Dispose();
        }
        if (_callbacks) {
            ObserverList<Unit>::Close(std::move(_callbacks));
        }
    }

    bool IsCancellationRequested() const { return _canceled; }

    Disposable Register(std::function<void()> callback) {
        if (!callback) {
            return {};
        }
        if (_canceled) {
            callback();
            return {};
        }
        return _callbacks->Add([this, callback = std::move(callback)](const Unit&) {
            try {
                callback();
            } catch (...) {
                if (!_callbackError) {
                    _callbackError = std::current_exception();
                }
            }
        });
    }

    // Runs every callback once, in the order they were registered; callbacks registered from now on run at
    // once. A callback's error does not keep the others from running: the first one is rethrown afterwards.
    void Cancel() {
        if (_canceled) {
            return;
        }
        _canceled = true;
        std::shared_ptr<ObserverList<Unit>> callbacks = std::move(_callbacks);
        callbacks->Publish(Unit{});
        ObserverList<Unit>::Close(std::move(callbacks));
        if (_callbackError) {
            std::rethrow_exception(std::exchange(_callbackError, nullptr));
        }
    }

    void AddParentRegistration(Disposable registration) { _parentRegistrations.push_back(std::move(registration)); }

private:
    std::shared_ptr<ObserverList<Unit>> _callbacks = std::make_shared<ObserverList<Unit>>();
    std::vector<Disposable> _parentRegistrations;  // a linked source's links to the tokens it follows
    std::exception_ptr _callbackError;
    bool _canceled = false;
};

}  // namespace detail

// Tells work that it should end. Copyable; a default-constructed token (None) is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state != nullptr && _state->IsCancellationRequested(); }
    bool CanBeCanceled() const { return _state != nullptr; }

    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) {
            throw OperationCanceledException();
        }
    }

    // Runs `callback` when the token is cancelled, at once if it already is. Disposing the handle unregisters it.
    Disposable Register(std::function<void()> callback) const {
        if (_state == nullptr) {
            return {};
        }
        return _state->Register(std::move(callback));
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace engine
