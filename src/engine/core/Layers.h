#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The 32 named layers of the project (assets/layers.json). Unnamed layers have empty names.
class Layers {
public:
    static void SetNames(const std::array<std::string, 32>& names) { Names() = names; }
    // The layer's index, or -1 for an unknown name.
    static int32_t NameToLayer(std::string_view name);
    static const std::string& LayerToName(int32_t layer);
    // The bits of the named layers; unknown names add nothing.
    static uint32_t GetMask(const std::vector<std::string>& names);

private:
    static std::array<std::string, 32>& Names() {
        static std::array<std::string, 32> names{"Default"};
        return names;
    }
};

}  // namespace engine
