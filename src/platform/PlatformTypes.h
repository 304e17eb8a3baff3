#pragma once

namespace clamber {

// Registers the component and data-asset types of the platform library with the engine's type registry.
void RegisterPlatformTypes();

}  // namespace clamber
