#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tasks/Task.h"

namespace clamber {

class IGameContext;

// The levels and level segments of the roadmaps: how many a roadmap has, and loading one of them (only one
// is ever loaded through it at a time) up to its level controller's initialisation. Levels and segments are
// numbered from 1; segment 1 of a level is the level's own scene.
class IGameScenesProvider {
public:
    // Runs on the loaded level's controller before its initialisation (the level-run states set its save name).
    using PreInitSetup = std::function<void(IGameContext&)>;

    virtual ~IGameScenesProvider() = default;

    // The controller of the loaded scene; null before the first load and once that scene is unloaded.
    virtual IGameContext* CurrentContext() const = 0;
    // The last load's roadmap and level as requested, and the segment actually loaded.
    virtual const std::string& CurrentRoadmap() const = 0;
    virtual int32_t CurrentLevel() const = 0;
    virtual int32_t CurrentSegment() const = 0;

    // Each unloads the scene loaded before it, then loads one. `preInitSetup` may be empty.
    virtual engine::Task<> LoadLevelAsync(std::string roadmap, int32_t level, PreInitSetup preInitSetup = {}) = 0;
    virtual engine::Task<> LoadLevelSegmentAsync(std::string roadmap, int32_t level, int32_t segment,
                                                 PreInitSetup preInitSetup = {}) = 0;
    // Does nothing when no scene is loaded.
    virtual engine::Task<> UnloadCurrentLevelAsync() = 0;
    // Throws GameError when the catalogue's level data is broken.
    virtual int32_t GetLevelsCount(const std::string& roadmap) = 0;
};

}  // namespace clamber
