#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace clamber::testing {

// Whether a captured line of this level holds `part`.
inline bool LogHas(const engine::LogCapture& log, engine::LogLevel level, std::string_view part) {
    for (const engine::LogLine& line : log.lines()) {
        if (line.level == level && line.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace clamber::testing
