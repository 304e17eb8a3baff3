/*
 * Keeps scene addresses in nested maps: registering creates a level's inner map on first use,
 * while looking up adds nothing.
 */
#include "content/LevelSegmentsContainer.h"

namespace clamber {

void LevelSegmentsContainer::RegisterSegment(int32_t level, int32_t segment, std::string address) {
    _segmentContainers[level].Segments[segment] = std::move(address);
}

const std::string* LevelSegmentsContainer::GetLevelSegment(int32_t level, int32_t segment) const {
    auto container = _segmentContainers.find(level);
    if (container == _segmentContainers.end()) {
        return nullptr;
    }
    auto found = container->second.Segments.find(segment);
    // The pointer leads into the map and stays valid while other segments are added.
    return found != container->second.Segments.end() ? &found->second : nullptr;
}

}  // namespace clamber
