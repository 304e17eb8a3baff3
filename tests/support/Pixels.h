#pragma once

#include <cstdint>
#include <string>

namespace clamber::testing {

// One drawn pixel's channels, 0..255, from a 0xAARRGGBB value.
struct Rgb {
    int r, g, b;
};

inline Rgb Split(uint32_t pixel) {
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

// The game's assets folder, with a trailing slash.
inline std::string AssetsFolder() {
    return std::string(CLAMBER_SOURCE_DIR) + "/assets/";
}

}  // namespace clamber::testing
