#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/render/Image.h"

namespace clamber {

// One achievement as the achievements screen shows it. Progress runs from 0 to MaxProgress, which completes it.
class IAchievement {
public:
    virtual ~IAchievement() = default;

    // Also the localization term of its name.
    virtual const std::string& Id() const = 0;
    virtual int32_t MaxProgress() const = 0;
    virtual const std::shared_ptr<engine::Image>& Sprite() const = 0;
    virtual engine::IReadOnlyReactiveProperty<int32_t>& Progress() = 0;
};

}  // namespace clamber
