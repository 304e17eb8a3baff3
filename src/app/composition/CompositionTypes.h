#pragma once

namespace clamber {

// The installers of the root scope and the scene scopes of the bootstrap, screens, popups and the loading screen.
void RegisterCompositionTypes();

}  // namespace clamber
