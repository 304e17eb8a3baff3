#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace clamber {

// A level chosen on a roadmap screen: the roadmap's name and the level's number from 1.
struct LevelRequest {
    std::string Roadmap;
    int32_t Level = 1;

    LevelRequest() = default;
    LevelRequest(std::string roadmap, int32_t level) : Roadmap(std::move(roadmap)), Level(level) {}

    bool operator==(const LevelRequest&) const = default;
};

}  // namespace clamber
