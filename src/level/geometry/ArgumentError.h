#pragma once

#include <stdexcept>
#include <string>

namespace clamber {

// A caller passed a value the operation can't work with; names the offending parameter apart from the message.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}

    const std::string& paramName() const { return _paramName; }

private:
    std::string _paramName;
};

}  // namespace clamber
