#pragma once

#include <utility>
#include <vector>

#include "engine/tasks/TaskGroup.h"

namespace engine {

namespace detail {

inline Task<> WhenAllOf(std::vector<TaskBase> tasks) {
    co_await TaskGroupAwaiter(tasks, TaskGroupAwaiter::Mode::All);
}

}  // namespace detail

// Finishes when every task has finished. Then rethrows the first error in the order of the tasks, or a
// cancellation when that is all there was; further errors are logged like those of forgotten tasks.
template <class... Tasks>
Task<> WhenAll(Tasks&&... tasks) {
    return detail::WhenAllOf(detail::CollectTasks(std::forward<Tasks>(tasks)...));
}

template <class T>
Task<> WhenAll(std::vector<Task<T>> tasks) {
    return detail::WhenAllOf(detail::CollectTasks(std::move(tasks)));
}

}  // namespace engine
