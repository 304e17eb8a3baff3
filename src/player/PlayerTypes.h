#pragma once

namespace clamber {

// Registers the player's own data assets (its parameter set) for loading.
void RegisterPlayerTypes();

}  // namespace clamber
