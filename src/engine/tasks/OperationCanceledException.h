#pragma once

#include <exception>

namespace engine {

// Thrown by a wait whose cancellation token was cancelled. It ends tasks silently: awaiters see it like any
// error, but a forgotten task that ends with it is not logged. Not a GameError: it is no failure.
class OperationCanceledException : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled"; }
};

}  // namespace engine
