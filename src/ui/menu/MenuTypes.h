#pragma once

namespace clamber {

// The menu's screens, popups and their parts, and the customization room's scope.
void RegisterMenuTypes();

}  // namespace clamber
