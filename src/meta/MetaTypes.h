#pragma once

namespace clamber {

// Registers the data-asset types of the meta library with the engine's type registry.
void RegisterMetaTypes();

}  // namespace clamber
