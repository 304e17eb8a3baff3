#pragma once

namespace clamber {

// The player and its parameter asset, for scene and asset files.
void RegisterPlayerTypes();

}  // namespace clamber
