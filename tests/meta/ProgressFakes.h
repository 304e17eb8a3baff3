/*
 * Stands in for the scene provider and the popup service, so progress services can be tested
 * without scenes or a user interface. Tests fill in the level counts beforehand and read the
 * recorded popup names and hide count afterwards; loading a level is an error.
 */
#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "common/IGameScenesProvider.h"
#include "engine/core/GameError.h"
#include "engine/core/TypeName.h"
#include "ui/framework/IPopupService.h"

namespace clamber::testing {

// Level counts by roadmap; nothing can be loaded.
class FakeGameScenesProvider : public IGameScenesProvider {
public:
    IGameContext* CurrentContext() const override { return nullptr; }
    const std::string& CurrentRoadmap() const override { return _none; }
    int32_t CurrentLevel() const override { return 0; }
    int32_t CurrentSegment() const override { return 1; }
    // The loading methods are not coroutines, so the error is thrown at the call itself and not
    // kept in a task.
    engine::Task<> LoadLevelAsync(std::string, int32_t, PreInitSetup) override { throw Unused(); }
    engine::Task<> LoadLevelSegmentAsync(std::string, int32_t, int32_t, PreInitSetup) override { throw Unused(); }
    engine::Task<> UnloadCurrentLevelAsync() override { throw Unused(); }
    // A roadmap without a count is added with 0, so asking never fails.
    int32_t GetLevelsCount(const std::string& roadmap) override { return counts[roadmap]; }

    std::map<std::string, int32_t> counts;

private:
    static engine::GameError Unused() { return engine::GameError("The fake provider loads nothing"); }
    // CurrentRoadmap returns a reference, so the text it refers to must live as long as the fake.
    std::string _none;
};

// Remembers which popups were asked for and how often the current one was hidden.
class FakePopupService : public IPopupService {
public:
    engine::Task<> HideCurrentPopup() override {
        ++hides;
        co_return;
    }
    // Records the type and gives back no popup; the setup callback is left uncalled because there
    // is nothing to set up.
    engine::Task<IPopup*> ShowPopupOfType(const std::type_info& type, std::function<void(IPopup&)>) override {
        shown.push_back(engine::PlainTypeName(type));
        co_return nullptr;
    }

    std::vector<std::string> shown;
    int hides = 0;
};

}  // namespace clamber::testing
