#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace clamber {

// The segment scenes of one roadmap's levels, by level and segment number.
class LevelSegmentsContainer {
public:
    struct SegmentsContainer {
        std::map<int32_t, std::string> Segments;  // segment number -> scene address
    };

    // Sets the segment's scene, replacing one set before.
    void RegisterSegment(int32_t level, int32_t segment, std::string address);
    // The segment's scene address, or null when there is none.
    const std::string* GetLevelSegment(int32_t level, int32_t segment) const;

private:
    std::map<int32_t, SegmentsContainer> _segmentContainers;
};

}  // namespace clamber
