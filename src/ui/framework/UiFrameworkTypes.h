#pragma once

namespace clamber {

// Makes the panels, their animations and the loading screen known to scene and asset files.
void RegisterUiFrameworkTypes();

}  // namespace clamber
