#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/tasks/TaskGroup.h"

namespace engine {

namespace detail {

inline Task<size_t> WhenAnyOf(std::vector<TaskBase> tasks) {
    co_return co_await TaskGroupAwaiter(tasks, TaskGroupAwaiter::Mode::Any);
}

}  // namespace detail

// The index of the first task to finish; its error or cancellation is rethrown. The others run on by themselves,
// as if forgotten. Takes tasks of any result type and frame waits (NextFrame, Delay, WaitUntil).
template <class... Tasks>
Task<size_t> WhenAny(Tasks&&... tasks) {
    return detail::WhenAnyOf(detail::CollectTasks(std::forward<Tasks>(tasks)...));
}

template <class T>
Task<size_t> WhenAny(std::vector<Task<T>> tasks) {
    return detail::WhenAnyOf(detail::CollectTasks(std::move(tasks)));
}

}  // namespace engine
