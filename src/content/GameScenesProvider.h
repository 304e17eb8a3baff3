#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/IGameScenesProvider.h"
#include "content/LevelRedirections.h"
#include "content/LevelSegmentsContainer.h"
#include "engine/content/SceneHandle.h"

namespace engine {
class ContentSystem;
}  // namespace engine

namespace clamber {

// Finds the roadmaps' levels and segments in the content catalogue and loads one of them at a time, additively,
// next to the game's persistent scenes.
//
// A level scene carries its roadmap's name and "Level" as keys; its address holds its number as the first run of
// digits ("Jungle/Level3"). A segment scene carries the roadmap's name and "LevelSegment"; its address holds
// exactly two runs of digits, the level's number and then the segment's ("Snow/Level5_Segment2"). The catalogue
// is read on the first load or count, once. A load finds the scene's level controller (the one IGameContext at
// its root), runs the caller's set-up on it and awaits its initialisation; a setup of the redirections may serve a
// segment (and on "Snow", a level's first segment) from another level's segment scene.
class GameScenesProvider final : public IGameScenesProvider {
public:
    // `targetRoadmaps`: the roadmaps to look for, in order (Roadmaps::WithLevels()).
    GameScenesProvider(engine::ContentSystem& content, std::shared_ptr<LevelRedirections> redirections,
                       std::vector<std::string> targetRoadmaps);

    IGameContext* CurrentContext() const override;
    const std::string& CurrentRoadmap() const override { return _currentRoadmap; }
    int32_t CurrentLevel() const override { return _currentLevel; }
    int32_t CurrentSegment() const override { return _currentSegment; }

    // A load while another is still going fails: both would otherwise stay loaded.
    engine::Task<> LoadLevelAsync(std::string roadmap, int32_t level, PreInitSetup preInitSetup = {}) override;
    engine::Task<> LoadLevelSegmentAsync(std::string roadmap, int32_t level, int32_t segment,
                                         PreInitSetup preInitSetup = {}) override;
    engine::Task<> UnloadCurrentLevelAsync() override;
    int32_t GetLevelsCount(const std::string& roadmap) override;

private:
    // Level scene addresses; index i holds level i + 1, empty where that number has no scene.
    struct RoadmapContainer {
        std::vector<std::string> Levels;
    };

    void LoadRoadmapsDataIfNeeded();
    void ScanLevels(const std::string& roadmap, std::map<std::string, RoadmapContainer>& roadmaps) const;
    void ScanSegments(const std::string& roadmap, LevelSegmentsContainer& segments) const;
    // `redirectFirstSegment` is false on the way back from a redirection, so that a setup can't send a load round
    // in circles.
    engine::Task<> LoadLevel(std::string roadmap, int32_t level, PreInitSetup preInitSetup, bool redirectFirstSegment);
    engine::Task<> LoadLevelSegment(std::string roadmap, int32_t level, int32_t segment, PreInitSetup preInitSetup,
                                    bool redirectFirstSegment);
    engine::Task<> LoadAndInitialize(std::string address, int32_t segment, PreInitSetup preInitSetup);
    const LevelRedirections::RedirectionEntry* FindFirstSegmentRedirection(int32_t level) const;
    const std::string& LevelAddress(const std::string& roadmap, int32_t level) const;

    engine::ContentSystem& _content;
    bool _roadmapDataLoaded = false;
    std::map<std::string, RoadmapContainer> _roadmaps;
    std::map<std::string, LevelSegmentsContainer> _segments;
    std::shared_ptr<LevelRedirections> _redirections;
    std::vector<std::string> _targetRoadmaps;
    IGameContext* _currentContext = nullptr;
    // The scene _currentContext lives in: once it is unloaded, there is no current context.
    engine::SceneHandle _contextScene;
    std::string _currentRoadmap;
    int32_t _currentLevel = 0;
    int32_t _currentSegment = 1;
    engine::SceneHandle _loadedSceneOperation;
    bool _loading = false;
};

}  // namespace clamber
