#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// A copy of drawn pixels, 0xAARRGGBB, row by row from the top left.
struct Picture {
    glm::ivec2 size{0};
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(size.x) + x]; }
    // Throws GameError when the file can't be written.
    void SavePng(const std::string& path) const;
};

}  // namespace engine
