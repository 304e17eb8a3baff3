#pragma once

namespace clamber {

// The application flow's installer assets.
void RegisterAppStateTypes();

}  // namespace clamber
