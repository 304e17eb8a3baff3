#pragma once

#include <string_view>

namespace engine {
class ContentSystem;
}

namespace clamber {

// The running engine's content catalogue, for the installers whose services load scenes and assets. Throws
// GameError naming `who` when no catalogue runs (an engine assembled without one).
engine::ContentSystem& GameContent(std::string_view who);

}  // namespace clamber
