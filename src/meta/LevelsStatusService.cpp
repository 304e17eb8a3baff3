/*
 * Turns level numbers, which start at 1, into list indexes and passes the calls on to
 * LevelsStatusData. Construct must run first, since the queries and SetStars go through Data(),
 * which throws until the ratings are loaded.
 */
#include "meta/LevelsStatusService.h"

#include <utility>

#include "engine/core/GameError.h"

namespace clamber {
namespace {

// The rating list's index of a level number.
int32_t IndexOf(int32_t level) {
    // Level 1 gives index 0 and level 1000 gives 999, while 0 and 1001 throw before the ratings
    // are touched.
    if (level < 1 || level > LevelsStatusService::kMaxLevel) {
        throw engine::GameError("Level " + std::to_string(level) + " is out of range (1 to " +
                                std::to_string(LevelsStatusService::kMaxLevel) + ")");
    }
    return level - 1;
}

}  // namespace

void LevelsStatusService::Construct(std::shared_ptr<BinarySerializer> serializer,
                                    std::shared_ptr<IGameScenesProvider> gameScenesProvider) {
    if (!serializer || !gameScenesProvider) {
        throw engine::GameError("LevelsStatusService needs a serializer and the game scenes provider");
    }
    _gameScenesProvider = std::move(gameScenesProvider);
    // Building the value loads the file. If that throws, the optional stays empty and Data() keeps
    // refusing calls.
    _levelsStatusData.emplace(std::move(serializer));
}

LevelsStatusData& LevelsStatusService::Data() {
    if (!_levelsStatusData) {
        throw engine::GameError("LevelsStatusService is not constructed");
    }
    return *_levelsStatusData;
}

int32_t LevelsStatusService::GetLevelsCount(const std::string& roadmap) {
    // Called for its check alone: before Construct the provider is null and must not be
    // dereferenced.
    Data();
    return _gameScenesProvider->GetLevelsCount(roadmap);
}

StarsCount LevelsStatusService::GetStars(const std::string& roadmap, int32_t level) {
    return Data().GetStars(roadmap, IndexOf(level));
}

void LevelsStatusService::SetStars(const std::string& roadmap, int32_t level, StarsCount stars) {
    Data().SetStars(roadmap, IndexOf(level), stars);
    // Comes after the save, so a failed one throws past it and subscribers hear nothing. An
    // unchanged rating is announced too.
    _onStarsChanged.OnNext(roadmap);
}

int32_t LevelsStatusService::GetTotalStars() {
    return Data().GetTotalStars();
}

int32_t LevelsStatusService::GetRoadmapStars(const std::string& roadmap) {
    return Data().GetAllStars(roadmap);
}

int32_t LevelsStatusService::GetLastCompletedLevel(const std::string& roadmap) {
    return Data().GetLastCompleted(roadmap);
}

int32_t LevelsStatusService::GetCompletedLevelsCount(const std::string& roadmap) {
    return Data().GetCompletedCount(roadmap);
}

int32_t LevelsStatusService::GetTotalCompletedLevels() {
    return Data().GetTotalCompleted();
}

}  // namespace clamber
