#pragma once

#include <exception>
#include <string>

namespace clamber::testing {

// The message a failed task ended with, or "" when it didn't fail.
template <class Task>
std::string ErrorOf(Task& task) {
    if (!task.IsFaulted()) {
        return "";
    }
    try {
        task.Result();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

}  // namespace clamber::testing
