#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/IGameScenesProvider.h"
#include "engine/reactive/Subject.h"
#include "meta/BinarySerializer.h"
#include "meta/ILevelsStatusService.h"
#include "meta/LevelsStatusData.h"

namespace clamber {

// The star ratings, kept in "Roadmaps" (LevelsStatusData); level counts come from the content loader.
class LevelsStatusService final : public ILevelsStatusService {
public:
    // Ratings are kept for levels 1 to this. A file of many more could not be read back (a save is at most
    // BinarySerializer::kMaxFileSize), so a level beyond it is a caller's mistake, refused before it costs the file.
    static constexpr int32_t kMaxLevel = 1000;

    LevelsStatusService() = default;
    LevelsStatusService(const LevelsStatusService&) = delete;
    LevelsStatusService& operator=(const LevelsStatusService&) = delete;

    // Loads the ratings.
    void Construct(std::shared_ptr<BinarySerializer> serializer,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider);

    int32_t GetLevelsCount(const std::string& roadmap) override;
    StarsCount GetStars(const std::string& roadmap, int32_t level) override;
    void SetStars(const std::string& roadmap, int32_t level, StarsCount stars) override;
    int32_t GetTotalStars() override;
    int32_t GetRoadmapStars(const std::string& roadmap) override;
    int32_t GetLastCompletedLevel(const std::string& roadmap) override;
    int32_t GetCompletedLevelsCount(const std::string& roadmap) override;
    int32_t GetTotalCompletedLevels() override;
    engine::IObservable<std::string>& OnStarsChanged() override { return _onStarsChanged; }

private:
    LevelsStatusData& Data();

    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    std::optional<LevelsStatusData> _levelsStatusData;
    engine::Subject<std::string> _onStarsChanged;
};

}  // namespace clamber
