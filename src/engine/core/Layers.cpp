/*
 * Translates between layer names and indices 0 to 31 through one shared table, and combines names
 * into bit masks.
 */
#include "engine/core/Layers.h"

namespace engine {

int32_t Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int32_t i = 0; i < 32; ++i) {
        if (names[static_cast<size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& Layers::LayerToName(int32_t layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : none;
}

uint32_t Layers::GetMask(const std::vector<std::string>& names) {
    uint32_t mask = 0;
    for (const auto& name : names) {
        int32_t layer = NameToLayer(name);
        if (layer >= 0) {
            // Layers 0 and 3 give 1 | 8 = 9.
            mask |= 1u << layer;
        }
    }
    return mask;
}

}  // namespace engine
