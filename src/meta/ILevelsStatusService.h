#pragma once

#include <cstdint>
#include <string>

#include "common/StarsCount.h"
#include "engine/reactive/IObservable.h"

namespace clamber {

// The star rating of every level of every roadmap. Levels are numbered from 1; a level is completed when rated
// one to three stars.
class ILevelsStatusService {
public:
    virtual ~ILevelsStatusService() = default;

    // The roadmap's number of levels, as the content loader counts them.
    virtual int32_t GetLevelsCount(const std::string& roadmap) = 0;
    // `Zero` for a level never rated. Levels run from 1 to kMaxLevel; others throw GameError.
    virtual StarsCount GetStars(const std::string& roadmap, int32_t level) = 0;
    // Written at once; a failed save throws and changes nothing.
    virtual void SetStars(const std::string& roadmap, int32_t level, StarsCount stars) = 0;
    // Over every roadmap.
    virtual int32_t GetTotalStars() = 0;
    // The stars of one roadmap.
    virtual int32_t GetRoadmapStars(const std::string& roadmap) = 0;
    // An index (level number - 1): the last level of the unbroken run of completed levels from the first; -1 when
    // the first level isn't completed or the roadmap is unknown.
    virtual int32_t GetLastCompletedLevel(const std::string& roadmap) = 0;
    // How many of the roadmap's levels are completed, and how many over every roadmap.
    virtual int32_t GetCompletedLevelsCount(const std::string& roadmap) = 0;
    virtual int32_t GetTotalCompletedLevels() = 0;
    // The roadmap of every SetStars, once its rating is saved.
    virtual engine::IObservable<std::string>& OnStarsChanged() = 0;
};

}  // namespace clamber
