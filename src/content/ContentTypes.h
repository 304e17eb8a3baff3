#pragma once

namespace clamber {

// Registers the data-asset types of the content library with the engine's type registry.
void RegisterContentTypes();

}  // namespace clamber
