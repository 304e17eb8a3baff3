/*
 * Finds a layer's index by an exact, linear search of one fixed list, whose order is the index:
 * "Default" gives 1, the number defaultIndex() repeats.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine {

const std::vector<std::string>& SortingLayers::names() {
    static const std::vector<std::string> layers{"Background", "Default", "Foreground", "Effects"};
    return layers;
}

int32_t SortingLayers::IndexOf(std::string_view name) {
    const auto& layers = names();
    auto found = std::find(layers.begin(), layers.end(), name);
    return found == layers.end() ? -1 : static_cast<int32_t>(found - layers.begin());
}

}  // namespace engine
