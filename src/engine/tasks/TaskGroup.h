#pragma once

#include <coroutine>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tasks/FrameWait.h"
#include "engine/tasks/Resumer.h"
#include "engine/tasks/Task.h"

namespace engine::detail {

// Awaits several tasks at once, for WhenAny (resumes when the first finishes) and WhenAll (when the last does).
// The tasks belong to the awaiting coroutine's frame.
class TaskGroupAwaiter {
public:
    enum class Mode { Any, All };

    TaskGroupAwaiter(std::vector<TaskBase>& tasks, Mode mode);
    TaskGroupAwaiter(const TaskGroupAwaiter&) = delete;
    TaskGroupAwaiter& operator=(const TaskGroupAwaiter&) = delete;
    ~TaskGroupAwaiter();

    bool await_ready();
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiting) {
        static_assert(std::is_base_of_v<TaskPromiseBase, Promise>, "tasks are awaited from tasks");
        _resume.Bind(awaiting, awaiting.promise());
        Watch();
    }
    // WhenAny: the index of the first task to finish (its error rethrown). WhenAll: the first error in the
    // order of the tasks, if any; the others stay unobserved and are logged when their tasks are freed.
    size_t await_resume();

private:
    class Member final : public TaskObserver {
    public:
        Member(TaskGroupAwaiter& group, size_t index) : _group(group), _index(index) {}
        void OnTaskFinished() noexcept override { _group.OnMemberFinished(_index); }
        TaskPromiseBase* OnTaskAbandoned() noexcept override { return _group.OnMemberAbandoned(_index); }

    private:
        TaskGroupAwaiter& _group;
        size_t _index;
    };

    TaskPromiseBase* promiseOf(size_t index) const { return _tasks[index]._promise; }
    bool Watches(size_t index) const;
    void Watch();
    void StopWatching(size_t index);
    void OnMemberFinished(size_t index) noexcept;
    TaskPromiseBase* OnMemberAbandoned(size_t index) noexcept;

    static constexpr size_t kNone = static_cast<size_t>(-1);

    std::vector<TaskBase>& _tasks;
    std::vector<Member> _members;
    ResumeNode _resume;
    Mode _mode;
    size_t _pending = 0;  // tasks watched and not yet finished (or given up)
    size_t _winner = kNone;
};

inline TaskBase IntoTaskBase(FrameWait&& wait) {
    return std::move(wait).AsTask();
}

template <class T>
TaskBase IntoTaskBase(Task<T>&& task) {
    return std::move(task);
}

template <class... Tasks>
std::vector<TaskBase> CollectTasks(Tasks&&... tasks) {
    std::vector<TaskBase> collected;
    collected.reserve(sizeof...(tasks));
    (collected.push_back(IntoTaskBase(std::forward<Tasks>(tasks))), ...);
    return collected;
}

template <class T>
std::vector<TaskBase> CollectTasks(std::vector<Task<T>> tasks) {
    std::vector<TaskBase> collected;
    collected.reserve(tasks.size());
    for (Task<T>& task : tasks) {
        collected.push_back(std::move(task));
    }
    return collected;
}

}  // namespace engine::detail
