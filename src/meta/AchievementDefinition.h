#pragma once

#include <memory>
#include <string>

#include "engine/data/DataAsset.h"
#include "engine/render/Image.h"

namespace clamber {

// One achievement: its id (also the localization term of its name), the progress that completes it and
// its picture.
class AchievementDefinition : public engine::DataAsset {
public:
    const std::string& Id() const { return _id; }
    int32_t MaxProgress() const { return _maxProgress; }
    const std::shared_ptr<engine::Image>& Sprite() const { return _sprite; }
    void Bind(engine::FieldBinder& binder) override;

private:
    std::string _id;
    int32_t _maxProgress = 0;
    std::shared_ptr<engine::Image> _sprite;
};

}  // namespace clamber
