#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The named bands world visuals are drawn in, back to front; inside a band, a renderer's sorting order
// decides. The names are the engine's: "Background" (sky, far scenery), "Default", "Foreground" (the
// level's front decoration), "Effects" (particles and trails above everything else of the world).
class SortingLayers {
public:
    // The band's index, or -1 for a name that isn't one.
    static int32_t IndexOf(std::string_view name);
    static const std::vector<std::string>& names();
    static int32_t defaultIndex() { return 1; }
};

}  // namespace engine
