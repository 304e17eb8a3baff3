/*
 * Answers questions about a roadmap's progress from one list of ratings, growing that list when a
 * level beyond its end is asked for.
 */
#include "meta/RoadmapStatusData.h"

namespace clamber {
namespace {

bool IsCompleted(StarsCount stars) {
    return StarsCountExtensions::ToInt(stars) > 0;
}

}  // namespace

StarsCount RoadmapStatusData::GetStars(int32_t index) {
    // With two ratings stored, index 4 resizes the list to five, and indexes 2 to 4 start as Zero.
    if (static_cast<size_t>(index) >= _starsCount.size()) {
        _starsCount.resize(static_cast<size_t>(index) + 1, StarsCount::Zero);
    }
    return _starsCount[static_cast<size_t>(index)];
}

void RoadmapStatusData::SetStars(int32_t index, StarsCount stars) {
    // Called only for its growth, so that the slot written next exists.
    GetStars(index);
    _starsCount[static_cast<size_t>(index)] = stars;
}

int32_t RoadmapStatusData::GetAllStars() const {
    int32_t total = 0;
    for (StarsCount stars : _starsCount) {
        total += StarsCountExtensions::ToInt(stars);
    }
    return total;
}

int32_t RoadmapStatusData::GetLastCompleted() const {
    int32_t run = 0;
    while (static_cast<size_t>(run) < _starsCount.size() && IsCompleted(_starsCount[static_cast<size_t>(run)])) {
        ++run;
    }
    // Ratings 3, 1, 0, 2 end the run at 2 and give index 1, though GetCompletedCount gives 3.
    return run - 1;
}

int32_t RoadmapStatusData::GetCompletedCount() const {
    int32_t completed = 0;
    for (StarsCount stars : _starsCount) {
        completed += IsCompleted(stars) ? 1 : 0;
    }
    return completed;
}

}  // namespace clamber
