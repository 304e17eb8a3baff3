#pragma once

#include <string_view>

#include "meta/LevelSaveData.h"

namespace clamber {

// The checkpoint records of the levels, one file per level save name.
class ILevelSaveService {
public:
    virtual ~ILevelSaveService() = default;

    virtual void Save(std::string_view tag, const LevelSaveData& data) = 0;
    // The record under `tag`; an empty one when there is none or it can't be read.
    virtual LevelSaveData Load(std::string_view tag) = 0;
    virtual bool HasSaved(std::string_view tag) = 0;
    virtual void Delete(std::string_view tag) = 0;
};

}  // namespace clamber
