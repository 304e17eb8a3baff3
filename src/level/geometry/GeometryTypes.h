#pragma once

namespace clamber {

// Registers the components and forms that generate a level's ground from its splines.
void RegisterGeometryTypes();

}  // namespace clamber
