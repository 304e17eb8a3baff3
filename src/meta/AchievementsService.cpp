/*
 * Turns game events into achievement progress, held in memory by the containers and on disk as one
 * record. The constructor builds the containers, and Construct must follow before an event
 * arrives, since Advance throws without a serializer. An event becomes a function that proposes a
 * new total for an achievement or nothing; Advance limits the proposals, writes the record and
 * then publishes the values. Wins and coins add to the current value, while stars, levels and
 * skins propose absolute totals, so repeating those is harmless. _achievements and the maps given
 * to Record hold indexes into _containers, whose order is fixed after construction.
 */
#include "meta/AchievementsService.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"

namespace clamber {

AchievementsService::AchievementContainer::AchievementContainer(const AchievementDefinition& definition)
    : _id(definition.Id()),
      _maxProgress(definition.MaxProgress()),
      _sprite(definition.Sprite()),
      _counts(definition.Counts()),
      _roadmap(definition.Roadmap()) {}

AchievementsService::AchievementsService(std::vector<std::shared_ptr<AchievementDefinition>> definitions) {
    for (size_t i = 0; i < definitions.size(); ++i) {
        if (!definitions[i]) {
            throw engine::GameError("Achievement definition " + std::to_string(i) + " is missing");
        }
        auto container = std::make_unique<AchievementContainer>(*definitions[i]);
        // The index stays valid because only the pointer in the slot changes: ids A, B, A give two
        // containers, the second A at 0 and B at 1.
        if (auto found = _achievements.find(container->Id()); found != _achievements.end()) {
            _containers[found->second] = std::move(container);
            continue;
        }
        _achievements.emplace(container->Id(), _containers.size());
        _containers.push_back(std::move(container));
    }
    // Filled only once the containers are final; a raw pointer taken inside the loop above would
    // dangle when a later duplicate replaced its container.
    for (const auto& container : _containers) {
        _view.push_back(container.get());
    }
}

AchievementsService::~AchievementsService() {
    // The rating callback captures this, so it must not outlive the object.
    _ratingsSubscription.Dispose();
}

void AchievementsService::Construct(std::shared_ptr<BinarySerializer> serializer,
                                    std::shared_ptr<ILevelsStatusService> levelsStatusService) {
    if (!serializer || !levelsStatusService) {
        throw engine::GameError("AchievementsService needs a serializer and the levels status service");
    }
    _serializer = std::move(serializer);
    _levelsStatusService = std::move(levelsStatusService);

    auto [loaded, result] =
        _serializer->TryLoadWith<AchievementsProgressData>(Filename, [](std::span<const uint8_t> bytes) {
            // A valid file can hold "no object", which decodes to no value; it becomes an empty
            // record and still counts as Loaded.
            return DecodeAchievementsProgressData(bytes).value_or(AchievementsProgressData{});
        });
    _saved = std::move(loaded);
    // Record dereferences the list without a check, so it has to exist from here on.
    if (!_saved.Achievements) {
        _saved.Achievements.emplace();
    }
    // If an id is listed twice, the higher entry wins. With MaxProgress 10, entries of 4 and 25
    // give 4 and then 10.
    for (const AchievementData& entry : *_saved.Achievements) {
        auto found = entry.Id ? _achievements.find(*entry.Id) : _achievements.end();
        // An entry without an id or with an unknown one moves no container, but it remains in
        // _saved and so is written back by Record.
        if (found == _achievements.end()) {
            continue;
        }
        AchievementContainer& achievement = *_containers[found->second];
        achievement.SetValue(std::max(achievement.Value(), std::clamp(entry.Progress, 0, achievement.MaxProgress())));
    }

    // Ratings earned before these achievements were counted (or while their file was lost) count too. That is no
    // change of the player's: it must neither replace a file that could not be read nor stop the game.
    auto levelProgress = [this](const AchievementContainer& achievement) { return LevelProgress(achievement); };
    try {
        // When the save is skipped the values move in memory only. They reach the file with the
        // next saved change, because Record takes the current value of all containers, not just
        // those that moved.
        Advance(levelProgress, result != BinarySerializer::ELoadResult::Unreadable);
    } catch (const engine::GameError& error) {
        engine::Log::Error("Can't write the achievements' progress: {}", error.what());
    }
    // The id passed in is ignored: totals are recomputed from the service, which is how a later
    // rating makes up for one whose save failed.
    _ratingsSubscription = _levelsStatusService->OnStarsChanged().Subscribe([this, levelProgress](const std::string&) {
        // The rating is saved by now; a failure here must not fail the rating. The next one catches up.
        try {
            Advance(levelProgress);
        } catch (const engine::GameError& error) {
            engine::Log::Error("Can't write the achievements' progress: {}", error.what());
        }
    });
}

void AchievementsService::NotifyLevelWon(const std::string& roadmap) {
    Advance([&](const AchievementContainer& achievement) -> std::optional<int64_t> {
        if (achievement.Counts() != EAchievementCounter::Wins || !CountsRoadmap(achievement, roadmap)) {
            return std::nullopt;
        }
        // Widened before adding, so a value at the int32 limit can't overflow; Advance then cuts
        // the result to MaxProgress.
        return int64_t{achievement.Value()} + 1;
    });
}

void AchievementsService::NotifyCoinsCollected(int32_t coins) {
    if (coins < 0) {
        throw engine::GameError("Value < 0");
    }
    Advance([&](const AchievementContainer& achievement) -> std::optional<int64_t> {
        if (achievement.Counts() != EAchievementCounter::Coins) {
            return std::nullopt;
        }
        // At 95 of 100, collecting 20 proposes 115 and Advance stores 100. Zero coins move nothing
        // and cause no save.
        return int64_t{achievement.Value()} + coins;
    });
}

void AchievementsService::NotifySkinsOwned(int32_t count) {
    if (count < 0) {
        throw engine::GameError("Value < 0");
    }
    Advance([&](const AchievementContainer& achievement) -> std::optional<int64_t> {
        if (achievement.Counts() != EAchievementCounter::Skins) {
            return std::nullopt;
        }
        // A total, not an increment: reporting 3 after 5 leaves the progress at 5.
        return count;
    });
}

void AchievementsService::Dispose() {
    _ratingsSubscription.Dispose();
}

void AchievementsService::Advance(const Reach& reach, bool save) {
    if (!_serializer) {
        throw engine::GameError("AchievementsService is not constructed");
    }
    // Changes are collected first and applied last, so that one save covers them all and a failure
    // leaves the containers untouched.
    std::map<size_t, int32_t> moved;
    for (size_t i = 0; i < _containers.size(); ++i) {
        const AchievementContainer& achievement = *_containers[i];
        std::optional<int64_t> next = reach(achievement);
        if (!next) {
            continue;
        }
        // The current value is the lower bound, which is what keeps progress from falling. The
        // bounds are in order because stored values were themselves limited to MaxProgress.
        auto progress =
            static_cast<int32_t>(std::clamp<int64_t>(*next, achievement.Value(), achievement.MaxProgress()));
        if (progress != achievement.Value()) {
            moved.emplace(i, progress);
        }
    }
    if (moved.empty()) {
        return;
    }
    if (save) {
        // SaveBytes may throw, so _saved is replaced only after it returns; otherwise memory would
        // claim progress that the file lacks.
        AchievementsProgressData record = Record(moved);
        _serializer->SaveBytes(Filename, EncodeAchievementsProgressData(&record));
        _saved = std::move(record);
    }
    for (const auto& [index, progress] : moved) {
        _containers[index]->SetValue(progress);
    }
}

std::optional<int64_t> AchievementsService::LevelProgress(const AchievementContainer& achievement) const {
    const std::string& roadmap = achievement.Roadmap();
    switch (achievement.Counts()) {
        case EAchievementCounter::Stars:
            // An empty roadmap means the total over all roadmaps.
            return roadmap.empty() ? _levelsStatusService->GetTotalStars()
                                   : _levelsStatusService->GetRoadmapStars(roadmap);
        case EAchievementCounter::Levels:
            return roadmap.empty() ? _levelsStatusService->GetTotalCompletedLevels()
                                   : _levelsStatusService->GetCompletedLevelsCount(roadmap);
        // The other counters advance through the Notify calls, so a rating change leaves them
        // alone.
        default:
            return std::nullopt;
    }
}

// Builds the new record on a copy of _saved, which preserves the order of entries and those with
// unknown ids. With X 3, A 2 in the file, definitions A and B, and A moving to 5, the result is X
// 3, A 5, B 0.
AchievementsProgressData AchievementsService::Record(const std::map<size_t, int32_t>& progress) const {
    auto valueOf = [&](size_t index) {
        auto found = progress.find(index);
        return found != progress.end() ? found->second : _containers[index]->Value();
    };
    AchievementsProgressData record = _saved;
    std::vector<bool> listed(_containers.size(), false);
    for (AchievementData& entry : *record.Achievements) {
        auto found = entry.Id ? _achievements.find(*entry.Id) : _achievements.end();
        // Repeated entries of one id all receive the same value.
        if (found != _achievements.end()) {
            entry.Progress = valueOf(found->second);
            listed[found->second] = true;
        }
    }
    // Achievements the file has not listed yet are appended, even at zero.
    for (size_t i = 0; i < _containers.size(); ++i) {
        if (!listed[i]) {
            record.Achievements->push_back({_containers[i]->Id(), valueOf(i)});
        }
    }
    return record;
}

bool AchievementsService::CountsRoadmap(const AchievementContainer& achievement, const std::string& roadmap) {
    return achievement.Roadmap().empty() || achievement.Roadmap() == roadmap;
}

}  // namespace clamber
