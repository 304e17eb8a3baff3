#pragma once

#include <memory>
#include <string>

#include "engine/data/DataAsset.h"
#include "engine/render/Image.h"
#include "meta/EAchievementCounter.h"

namespace clamber {

// One achievement: its id (also the localization term of its name), what it counts and the count that
// completes it, and its picture. Wins, stars and levels may be counted on one roadmap (`_roadmap`) or, left
// empty, on all of them.
class AchievementDefinition : public engine::DataAsset {
public:
    const std::string& Id() const { return _id; }
    int32_t MaxProgress() const { return _maxProgress; }
    const std::shared_ptr<engine::Image>& Sprite() const { return _sprite; }
    EAchievementCounter Counts() const { return _counts; }
    const std::string& Roadmap() const { return _roadmap; }

    void Bind(engine::FieldBinder& binder) override;
    // Refuses a definition that could never be completed or counts nothing.
    void OnLoaded() override;

private:
    std::string _id;
    int32_t _maxProgress = 0;
    std::shared_ptr<engine::Image> _sprite;
    EAchievementCounter _counts = EAchievementCounter::None;
    std::string _roadmap;
};

}  // namespace clamber
