#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failure of the game or the engine, carrying a short message meant for the log.
class GameError : public std::runtime_error {
public:
    explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
