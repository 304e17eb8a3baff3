#pragma once

#include <string>

#include "engine/assembly/EngineAssembly.h"

namespace clamber::testing {

// An engine drawn offscreen at the UI's reference size with the game's own catalogue, as the executable
// assembles it for a screenshot.
inline engine::EngineOptions OffscreenOptions(const char* title) {
    engine::EngineOptions options;
    options.draws = true;
    options.window = engine::WindowOptions{title, {1920, 1080}, true, false};
    options.catalogue = std::string(CLAMBER_SOURCE_DIR) + "/assets/catalogue.json";
    return options;
}

}  // namespace clamber::testing
