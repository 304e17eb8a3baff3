/*
 * Indexes the level and segment scenes by the numbers in their addresses, then loads one at a
 * time. The public loads raise the loading flag and hand over to LoadLevel or LoadLevelSegment,
 * which build the index if needed, unload the old scene, choose an address and finish in
 * LoadAndInitialize. These two call each other: segment 1 is the level's own scene, and a level on
 * Snow may be redirected to a segment.
 */
#include "content/GameScenesProvider.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "common/IGameContext.h"
#include "content/DigitRuns.h"
#include "content/Roadmaps.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "scenes/SceneHelper.h"

namespace clamber {
namespace {

constexpr const char* kLevelKey = "Level";
constexpr const char* kLevelSegmentKey = "LevelSegment";

// A run of digits as a level or segment number; `kind` ("level", "segment") names the address in the error.
int32_t ParseNumber(std::string_view run, const std::string& address, const char* kind) {
    int32_t number = 0;
    auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), number);
    // DigitRuns yields only digits, so the failure left is a number that doesn't fit int32_t.
    // Leading zeros are accepted: "007" gives 7.
    if (error != std::errc() || end != run.data() + run.size()) {
        throw engine::GameError(fmt::format("Can't parse {} name {}: {} is too large", kind, address, run));
    }
    // Later code uses number - 1 as a vector index, so 0 must not get through.
    if (number < 1) {
        throw engine::GameError(
            fmt::format("Can't parse {} name {}: levels and segments are numbered from 1", kind, address));
    }
    return number;
}

// Clears the loading flag however the load ends.
class LoadingScope {
public:
    // As a local of a coroutine it lives across the awaits, so the flag stays up until the load
    // has finished or thrown.
    explicit LoadingScope(bool& loading) : _loading(loading) { _loading = true; }
    ~LoadingScope() { _loading = false; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool& _loading;
};

}  // namespace

GameScenesProvider::GameScenesProvider(engine::ContentSystem& content, std::shared_ptr<LevelRedirections> redirections,
                                       std::vector<std::string> targetRoadmaps)
    : _content(content), _redirections(std::move(redirections)), _targetRoadmaps(std::move(targetRoadmaps)) {
    // The counting and loading methods dereference the redirections without a check.
    if (!_redirections) {
        throw engine::GameError("GameScenesProvider needs the level redirections");
    }
}

IGameContext* GameScenesProvider::CurrentContext() const {
    // Unloading doesn't reset the pointer, so the scene handle stored with it decides whether it
    // may be used.
    return _contextScene.valid() ? _currentContext : nullptr;
}

void GameScenesProvider::LoadRoadmapsDataIfNeeded() {
    if (_roadmapDataLoaded) {
        return;
    }
    // Built aside, so that a catalogue that fails the scan leaves nothing half read.
    std::map<std::string, RoadmapContainer> roadmaps;
    std::map<std::string, LevelSegmentsContainer> segments;
    for (const std::string& roadmap : _targetRoadmaps) {
        ScanLevels(roadmap, roadmaps);
    }
    for (const std::string& roadmap : _targetRoadmaps) {
        // Each target roadmap gets an entry here, even without segments, whereas ScanLevels adds
        // one only if it finds a level.
        ScanSegments(roadmap, segments[roadmap]);
    }
    _roadmaps = std::move(roadmaps);
    _segments = std::move(segments);
    // Raised last, so a scan that threw is tried again on the next load or count.
    _roadmapDataLoaded = true;
}

void GameScenesProvider::ScanLevels(const std::string& roadmap,
                                    std::map<std::string, RoadmapContainer>& roadmaps) const {
    struct LevelContainer {
        std::string LevelLocation;
        int32_t LevelIndex;
    };
    std::vector<LevelContainer> unsorted;
    for (const engine::ResourceLocation* location : _content.catalogue().Locate({roadmap, kLevelKey})) {
        std::vector<std::string_view> runs = DigitRuns(location->address);
        if (runs.empty()) {
            throw engine::GameError(fmt::format("Can't parse level name {}, found no digits", location->address));
        }
        // Only the first run counts; later digits in the address are ignored.
        unsorted.push_back({location->address, ParseNumber(runs.front(), location->address, "level")});
    }
    if (unsorted.empty()) {
        return;
    }
    // Filling gaps and spotting duplicates both need ascending numbers. The stable sort keeps
    // scenes with equal numbers in catalogue order, so the error names them in that order.
    std::stable_sort(unsorted.begin(), unsorted.end(),
                     [](const LevelContainer& a, const LevelContainer& b) { return a.LevelIndex < b.LevelIndex; });
    RoadmapContainer& container = roadmaps[roadmap];
    for (const LevelContainer& level : unsorted) {
        // The vector's size equals the last number placed, so the next should be one more. For
        // levels 1, 2 and 4, the size is 2 when 4 comes: 3 is expected, an empty address is added
        // for it, and 4 lands at index 3. A second level 2 would come below the expected 3 and
        // throw.
        int32_t expected = static_cast<int32_t>(container.Levels.size()) + 1;
        if (level.LevelIndex < expected) {
            // Taking either as the other's neighbour would shift every later level, and their ratings with them.
            throw engine::GameError(fmt::format("Level {} of roadmap {} has two scenes: {} and {}", level.LevelIndex,
                                                roadmap, container.Levels[level.LevelIndex - 1], level.LevelLocation));
        }
        for (; expected < level.LevelIndex; ++expected) {
            engine::Log::Warning("Missing level {0} on roadmap {1}", expected, roadmap);
            container.Levels.emplace_back();
        }
        container.Levels.push_back(level.LevelLocation);
    }
}

void GameScenesProvider::ScanSegments(const std::string& roadmap, LevelSegmentsContainer& segments) const {
    for (const engine::ResourceLocation* location : _content.catalogue().Locate({roadmap, kLevelSegmentKey})) {
        std::vector<std::string_view> runs = DigitRuns(location->address);
        // Fewer runs would leave a number out, and with more it would be unclear which two are
        // meant.
        if (runs.size() != 2) {
            throw engine::GameError(
                fmt::format("Can't parse segment name {0}, found digits: {1}", location->address, runs.size()));
        }
        int32_t level = ParseNumber(runs[0], location->address, "segment");
        int32_t segment = ParseNumber(runs[1], location->address, "segment");
        // Looked up before registering, so that a duplicate is reported with both addresses.
        if (const std::string* earlier = segments.GetLevelSegment(level, segment)) {
            throw engine::GameError(fmt::format("Segment {} of level {} of roadmap {} has two scenes: {} and {}",
                                                segment, level, roadmap, *earlier, location->address));
        }
        segments.RegisterSegment(level, segment, location->address);
    }
}

int32_t GameScenesProvider::GetLevelsCount(const std::string& roadmap) {
    LoadRoadmapsDataIfNeeded();
    int32_t count = 0;
    if (auto found = _roadmaps.find(roadmap); found != _roadmaps.end()) {
        count = static_cast<int32_t>(found->second.Levels.size());
    }
    // A level served wholly by redirection has no scene of its own, yet it is a level of every roadmap.
    for (const LevelRedirections::LevelSetup& setup : _redirections->LevelsSetup()) {
        // The highest number wins, not the sum: 3 scenes and a setup for level 5 give 5. Gaps
        // count too, and a roadmap without scenes gets the highest setup level, or 0.
        count = std::max(count, setup.Level());
    }
    return count;
}

engine::Task<> GameScenesProvider::LoadLevelAsync(std::string roadmap, int32_t level, PreInitSetup preInitSetup) {
    // Must come before the scope below: its destructor would otherwise clear the flag that belongs
    // to the running load.
    if (_loading) {
        throw engine::GameError(fmt::format("Can't load level {} {}: another level is still loading", roadmap, level));
    }
    LoadingScope loading(_loading);
    co_await LoadLevel(std::move(roadmap), level, std::move(preInitSetup), true);
}

engine::Task<> GameScenesProvider::LoadLevelSegmentAsync(std::string roadmap, int32_t level, int32_t segment,
                                                         PreInitSetup preInitSetup) {
    if (_loading) {
        throw engine::GameError(
            fmt::format("Can't load segment {} {} {}: another level is still loading", roadmap, level, segment));
    }
    LoadingScope loading(_loading);
    co_await LoadLevelSegment(std::move(roadmap), level, segment, std::move(preInitSetup), true);
}

engine::Task<> GameScenesProvider::UnloadCurrentLevelAsync() {
    if (!_loadedSceneOperation.valid()) {
        co_return;
    }
    // The handle is emptied before the await, so a second call during the unload finds nothing to
    // do and the scene isn't unloaded twice.
    engine::SceneHandle handle = std::exchange(_loadedSceneOperation, {});
    co_await _content.UnloadSceneAsync(handle);
}

engine::Task<> GameScenesProvider::LoadLevel(std::string roadmap, int32_t level, PreInitSetup preInitSetup,
                                             bool redirectFirstSegment) {
    LoadRoadmapsDataIfNeeded();
    // The old scene goes before the new address is looked up, so a request for an unknown level
    // still ends with the old one unloaded.
    co_await UnloadCurrentLevelAsync();
    _currentRoadmap = roadmap;
    _currentLevel = level;
    if (redirectFirstSegment && roadmap == Roadmaps::kSnow) {
        if (const LevelRedirections::RedirectionEntry* entry = FindFirstSegmentRedirection(level)) {
            // The caller's set-up goes with it, so the level is saved under the name the caller chose.
            co_await LoadLevelSegment(roadmap, entry->TargetLevel(), entry->TargetSegment(), std::move(preInitSetup),
                                      false);
            // LoadLevelSegment has set the target's level, so the requested one is put back. If
            // level 5 is served from level 2, segment 3, this is 2 during the load and 5 after it.
            _currentLevel = level;
            co_return;
        }
    }
    co_await LoadAndInitialize(LevelAddress(roadmap, level), 1, std::move(preInitSetup));
}

engine::Task<> GameScenesProvider::LoadLevelSegment(std::string roadmap, int32_t level, int32_t segment,
                                                    PreInitSetup preInitSetup, bool redirectFirstSegment) {
    // The flag is passed on: a direct request for segment 1 may still be redirected, while a
    // redirection that points to a segment 1 gets that level's own scene.
    if (segment == 1) {
        co_await LoadLevel(std::move(roadmap), level, std::move(preInitSetup), redirectFirstSegment);
        co_return;
    }
    LoadRoadmapsDataIfNeeded();
    co_await UnloadCurrentLevelAsync();
    _currentRoadmap = roadmap;
    // Set before the redirections are applied, so a segment served from another level still
    // reports the level asked for.
    _currentLevel = level;
    for (const LevelRedirections::LevelSetup& setup : _redirections->LevelsSetup()) {
        if (setup.Level() != level) {
            continue;
        }
        for (const LevelRedirections::RedirectionEntry& entry : setup.RedirectionEntries()) {
            if (entry.Segment() == segment) {
                level = entry.TargetLevel();
                segment = entry.TargetSegment();
            }
        }
    }
    const std::string* address = nullptr;
    if (auto found = _segments.find(roadmap); found != _segments.end()) {
        address = found->second.GetLevelSegment(level, segment);
    }
    // Covers both an unknown roadmap and an unregistered segment. The numbers in the message are
    // those after redirection.
    if (address == nullptr) {
        throw engine::GameError(fmt::format("Can't find segment {0} {1} {2}", roadmap, level, segment));
    }
    co_await LoadAndInitialize(*address, segment, std::move(preInitSetup));
}

engine::Task<> GameScenesProvider::LoadAndInitialize(std::string address, int32_t segment, PreInitSetup preInitSetup) {
    _loadedSceneOperation = co_await _content.LoadSceneAsync(address);
    // A scene without its controller stays the loaded one, so the next load or unload still takes it away.
    IGameContext* context = SceneHelper::GetRoot<IGameContext>(*_loadedSceneOperation.scene());
    // Stored before the set-up and the initialisation, so both can already reach the controller
    // through CurrentContext.
    _currentContext = context;
    _contextScene = _loadedSceneOperation;
    _currentSegment = segment;
    // The set-up must precede InitializeAsync, so that the initialisation finds the caller's
    // parameters in place.
    if (preInitSetup) {
        preInitSetup(*context);
    }
    co_await context->InitializeAsync();
}

const LevelRedirections::RedirectionEntry* GameScenesProvider::FindFirstSegmentRedirection(int32_t level) const {
    for (const LevelRedirections::LevelSetup& setup : _redirections->LevelsSetup()) {
        if (setup.Level() != level) {
            continue;
        }
        for (const LevelRedirections::RedirectionEntry& entry : setup.RedirectionEntries()) {
            // The first matching entry wins. Without one, the nullptr below makes LoadLevel use
            // the level's own scene.
            if (entry.Segment() == 1) {
                return &entry;
            }
        }
    }
    return nullptr;
}

const std::string& GameScenesProvider::LevelAddress(const std::string& roadmap, int32_t level) const {
    auto found = _roadmaps.find(roadmap);
    // The order matters: the roadmap must exist before its levels are counted, and the number must
    // be in range before it indexes them. An empty address is a gap left by ScanLevels and counts
    // as not found.
    if (found == _roadmaps.end() || level < 1 || level > static_cast<int32_t>(found->second.Levels.size()) ||
        found->second.Levels[level - 1].empty()) {
        throw engine::GameError(fmt::format("Can't find level {0} {1}", roadmap, level));
    }
    return found->second.Levels[level - 1];
}

}  // namespace clamber
