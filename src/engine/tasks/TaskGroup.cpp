/*
 * Suspends a coroutine until the first of several tasks finishes, or until the last one does.
 * await_ready checks the tasks and skips the suspension when the outcome is already known;
 * otherwise Watch hooks an observer into each unfinished task. Tasks that finish or are abandoned
 * report back through it, and _pending counts those still to come. await_resume then unhooks the
 * tasks and rethrows an error or returns the winner's index.
 */
#include "engine/tasks/TaskGroup.h"

#include "engine/core/GameError.h"

namespace engine::detail {

TaskGroupAwaiter::TaskGroupAwaiter(std::vector<TaskBase>& tasks, Mode mode) : _tasks(tasks), _mode(mode) {
    // Built once: members are registered by address.
    _members.reserve(tasks.size());
    for (size_t i = 0; i < tasks.size(); ++i) {
        _members.emplace_back(*this, i);
    }
}

TaskGroupAwaiter::~TaskGroupAwaiter() {
    // Anything still watched means the awaiting coroutine is destroyed while it waits.
    for (size_t i = 0; i < _tasks.size(); ++i) {
        if (Watches(i)) {
            TaskPromiseBase* promise = promiseOf(i);
            promise->_observer = nullptr;
            // A doomed task can never finish, and dropping the handle of an unfinished task only
            // detaches it, so its frame is freed here.
            if (promise->_doomed) {
                TaskPromiseBase::Free(*promise);
            }
        }
    }
}

bool TaskGroupAwaiter::Watches(size_t index) const {
    const TaskPromiseBase* promise = promiseOf(index);
    return promise != nullptr && promise->_observer == &_members[index];
}

// Throws before any task is hooked. In Any mode the lowest finished index wins at once: if tasks 1
// and 2 have finished, _winner is 1 and task 2 is not checked. An empty All group is ready.
bool TaskGroupAwaiter::await_ready() {
    if (_mode == Mode::Any && _tasks.empty()) {
        throw GameError("WhenAny needs at least one task");
    }
    bool allFinished = true;
    for (size_t i = 0; i < _tasks.size(); ++i) {
        const TaskPromiseBase* promise = promiseOf(i);
        if (promise == nullptr) {
            throw GameError("Awaiting an empty task");
        }
        if (promise->_observer != nullptr) {
            throw GameError("A task is awaited by one coroutine at a time");
        }
        if (promise->finished()) {
            if (_mode == Mode::Any) {
                _winner = i;
                return true;
            }
        } else {
            allFinished = false;
        }
    }
    return allFinished;
}

void TaskGroupAwaiter::Watch() {
    for (size_t i = 0; i < _tasks.size(); ++i) {
        TaskPromiseBase* promise = promiseOf(i);
        if (!promise->finished()) {
            promise->_observer = &_members[i];
            ++_pending;
        }
    }
}

void TaskGroupAwaiter::StopWatching(size_t index) {
    if (Watches(index)) {
        promiseOf(index)->_observer = nullptr;
    }
}

void TaskGroupAwaiter::OnMemberFinished(size_t index) noexcept {
    --_pending;
    if (_mode == Mode::Any) {
        _winner = index;
        // Unhook the losers before resuming, so that none of them reports to an awaiter that may
        // be gone by then.
        for (size_t i = 0; i < _tasks.size(); ++i) {
            if (i != index) {
                StopWatching(i);
            }
        }
        Resumer::Resume(_resume);
        return;
    }
    if (_pending == 0) {
        Resumer::Resume(_resume);
    }
}

TaskPromiseBase* TaskGroupAwaiter::OnMemberAbandoned(size_t index) noexcept {
    if (_mode == Mode::All) {
        return _resume.promise();  // can never complete: give up the coroutine that awaits the group
    }
    // WhenAny can still be won by another task.
    TaskPromiseBase* promise = promiseOf(index);
    promise->_observer = nullptr;
    // Free also clears the handle in _tasks, so later loops can meet a null promise at this index.
    TaskPromiseBase::Free(*promise);
    // With the last candidate gone nobody can win, so the awaiting coroutine is given up too.
    if (--_pending == 0) {
        return _resume.promise();
    }
    return nullptr;
}

size_t TaskGroupAwaiter::await_resume() {
    // A finished task keeps its observer, and its handle frees it only when that is null.
    for (size_t i = 0; i < _tasks.size(); ++i) {
        StopWatching(i);
    }
    if (_mode == Mode::Any) {
        // The others run on by themselves, as if forgotten.
        for (size_t i = 0; i < _tasks.size(); ++i) {
            if (i != _winner) {
                _tasks[i].Forget();
            }
        }
        TaskPromiseBase* winner = promiseOf(_winner);
        winner->RethrowIfFailed();
        return _winner;
    }
    TaskPromiseBase* failed = nullptr;
    // Errors go before cancellations: with task 0 canceled and task 2 faulted, task 2's error is
    // rethrown.
    for (size_t i = 0; i < _tasks.size() && failed == nullptr; ++i) {
        if (promiseOf(i)->faulted()) {
            failed = promiseOf(i);
        }
    }
    for (size_t i = 0; i < _tasks.size() && failed == nullptr; ++i) {
        if (promiseOf(i)->canceled()) {
            failed = promiseOf(i);
        }
    }
    if (failed != nullptr) {
        failed->RethrowIfFailed();
    }
    return 0;
}

}  // namespace engine::detail
