#pragma once

namespace clamber {

// Registers the character's presentation components (the graphics, the rig's pulls and secondary motion, and
// the character rig's dev driver) for scene loading.
void RegisterPlayerGraphicsTypes();

}  // namespace clamber
