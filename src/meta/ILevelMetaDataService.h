#pragma once

#include <cstdint>
#include <string>

#include "meta/LevelMetaData.h"

namespace clamber {

// Where the player stands inside a level of several segments: the segment reached at a confirmed checkpoint and
// the coins of the segments before it, one file per roadmap and level number.
class ILevelMetaDataService {
public:
    virtual ~ILevelMetaDataService() = default;

    virtual void SaveMetaData(const std::string& roadmap, int32_t level, int32_t segment, int32_t money) = 0;
    virtual bool HasMetaData(const std::string& roadmap, int32_t level) = 0;
    // Zeros when nothing is stored (or what is stored can't be read).
    virtual LevelMetaData LoadMetaData(const std::string& roadmap, int32_t level) = 0;
    // Removes the level's metadata, if any, and always the checkpoint saves of its segments 1 to 9.
    virtual void DeleteMetaData(const std::string& roadmap, int32_t level) = 0;
    // "Meta_" + roadmap + "_" + level.
    virtual std::string GenerateFilePath(const std::string& roadmap, int32_t level) = 0;
};

}  // namespace clamber
