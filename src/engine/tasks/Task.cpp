#include "engine/tasks/Task.h"

#include "engine/core/Log.h"

namespace engine::detail {

void TaskPromiseBase::unhandled_exception() noexcept {
    _exception = std::current_exception();
    try {
        throw;
    } catch (const OperationCanceledException&) {
        _canceled = true;
    } catch (...) {
    }
}

bool TaskPromiseBase::OnFinalSuspend() noexcept {
    _finished = true;
    if (_observer != nullptr) {
        // The awaiter may resume at once and free this frame: nothing here may be touched afterwards.
        _observer->OnTaskFinished();
        return true;
    }
    if (_owner == nullptr) {
        Free(*this);
    }
    return true;
}

void TaskPromiseBase::Abandon() noexcept {
    TaskPromiseBase* promise = this;
    while (promise != nullptr && !promise->_doomed) {
        promise->_doomed = true;
        if (promise->_observer == nullptr) {
            // The first coroutine of the chain: destroying it destroys what it awaits.
            Free(*promise);
            return;
        }
        promise = promise->_observer->OnTaskAbandoned();
    }
}

void TaskPromiseBase::ReportUnobservedError() noexcept {
    if (!_finished || !faulted() || _errorObserved) {
        return;
    }
    _errorObserved = true;
    try {
        try {
            std::rethrow_exception(_exception);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        } catch (...) {
            Log::Error("A task failed with an unknown error");
        }
    } catch (...) {
        // Logging itself failed; nothing more can be done from a noexcept path.
    }
}

void TaskPromiseBase::Free(TaskPromiseBase& promise) noexcept {
    if (promise._owner != nullptr) {
        promise._owner->_promise = nullptr;
        promise._owner = nullptr;
    }
    promise._nextToFree = _freeList;
    _freeList = &promise;
    if (_freeing) {
        return;
    }
    _freeing = true;
    while (_freeList != nullptr) {
        TaskPromiseBase* next = _freeList;
        _freeList = next->_nextToFree;
        next->ReportUnobservedError();
        next->_self.destroy();
    }
    _freeing = false;
}

}  // namespace engine::detail
