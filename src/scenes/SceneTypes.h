#pragma once

namespace clamber {

// The scene scope and the special scenes, for scene files.
void RegisterSceneTypes();

}  // namespace clamber
