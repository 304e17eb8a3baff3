#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/IDisposableService.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "meta/AchievementDefinition.h"
#include "meta/AchievementsProgressData.h"
#include "meta/AchievementsProgressFormat.h"
#include "meta/BinarySerializer.h"
#include "meta/IAchievementsService.h"
#include "meta/ILevelsStatusService.h"

namespace clamber {

// The achievements of the definitions given, their progress kept in "AchievementsProgress" in the compact layout
// (AchievementsProgressFormat). Progress never goes back and stops at an achievement's MaxProgress; it is saved
// before anyone hears of it, so a failed save throws and changes nothing. Progress of ids no definition has any
// more stays in the file. Registered with a factory that gives the definitions (the installer's list), as
// DailyRewardService is.
class AchievementsService final : public IAchievementsService, public engine::IDisposableService {
public:
    static constexpr std::string_view Filename = kAchievementsProgressKey;

    // A later definition with an id already given replaces the earlier one, in its place.
    explicit AchievementsService(std::vector<std::shared_ptr<AchievementDefinition>> definitions);
    ~AchievementsService() override;
    AchievementsService(const AchievementsService&) = delete;
    AchievementsService& operator=(const AchievementsService&) = delete;

    // Loads the progress, catches up with the stars and levels already earned, and follows the ratings from now.
    void Construct(std::shared_ptr<BinarySerializer> serializer,
                   std::shared_ptr<ILevelsStatusService> levelsStatusService);

    const std::vector<IAchievement*>& Achievements() override { return _view; }
    void NotifyLevelWon(const std::string& roadmap) override;
    void NotifyCoinsCollected(int32_t coins) override;
    void NotifySkinsOwned(int32_t count) override;

    // Stops following the ratings.
    void Dispose() override;

private:
    class AchievementContainer final : public IAchievement {
    public:
        explicit AchievementContainer(const AchievementDefinition& definition);

        const std::string& Id() const override { return _id; }
        int32_t MaxProgress() const override { return _maxProgress; }
        const std::shared_ptr<engine::Image>& Sprite() const override { return _sprite; }
        engine::IReadOnlyReactiveProperty<int32_t>& Progress() override { return _progress; }

        EAchievementCounter Counts() const { return _counts; }
        const std::string& Roadmap() const { return _roadmap; }
        int32_t Value() const { return _progress.Value(); }
        void SetValue(int32_t progress) { _progress.SetValue(progress); }

    private:
        std::string _id;
        int32_t _maxProgress;
        std::shared_ptr<engine::Image> _sprite;
        EAchievementCounter _counts;
        std::string _roadmap;
        engine::ReactiveProperty<int32_t> _progress{0};
    };

    // The progress `reach` gives each achievement it returns a value for (no value: left alone), kept within the
    // achievement's range and never below where it stands. Saved once when anything moves; `save` false keeps it
    // in memory only.
    using Reach = std::function<std::optional<int64_t>(const AchievementContainer&)>;
    void Advance(const Reach& reach, bool save = true);
    // Stars and completed levels as the ratings stand.
    std::optional<int64_t> LevelProgress(const AchievementContainer& achievement) const;
    // The file's record with the progress of `progress` (index of _containers -> value).
    AchievementsProgressData Record(const std::map<size_t, int32_t>& progress) const;
    static bool CountsRoadmap(const AchievementContainer& achievement, const std::string& roadmap);

    std::vector<std::unique_ptr<AchievementContainer>> _containers;
    std::map<std::string, size_t> _achievements;  // id -> index of _containers
    std::vector<IAchievement*> _view;
    std::shared_ptr<BinarySerializer> _serializer;
    std::shared_ptr<ILevelsStatusService> _levelsStatusService;
    // What the file holds, ids without definitions included.
    AchievementsProgressData _saved;
    engine::Disposable _ratingsSubscription;
};

}  // namespace clamber
