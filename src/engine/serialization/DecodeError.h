#pragma once

#include <cstddef>
#include <string>

#include "engine/core/GameError.h"

namespace engine {

// Bytes that are not a valid stream of the expected shape: damaged, truncated or hostile input. The message says
// what is wrong and where; offset() is the byte position the reader had reached.
class DecodeError : public GameError {
public:
    DecodeError(const std::string& message, size_t offset)
        : GameError(message + " (at byte " + std::to_string(offset) + ")"), _offset(offset) {}

    size_t offset() const { return _offset; }

private:
    size_t _offset;
};

}  // namespace engine
