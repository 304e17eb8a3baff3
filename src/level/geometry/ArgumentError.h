#pragma once

#include <string>

#include "engine/core/GameError.h"

namespace clamber {

// A caller passed a value the operation can't work with; names the offending parameter apart from the message.
class ArgumentError : public engine::GameError {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : engine::GameError(message), _paramName(std::move(paramName)) {}

    const std::string& paramName() const { return _paramName; }

private:
    std::string _paramName;
};

}  // namespace clamber
