#pragma once

#include <cstdint>

#include "engine/reactive/IReadOnlyReactiveProperty.h"

namespace clamber {

// The age gate's outcome: whether the user is treated as a child (12 or younger), which the ads' consent follows.
class IYoungModeService {
public:
    virtual ~IYoungModeService() = default;

    virtual engine::IReadOnlyReactiveProperty<bool>& YoungModeEnabled() = 0;
    // Whether an age is stored (in this run or an earlier one).
    virtual bool IsAgeAsked() const = 0;
    virtual void SetAge(int32_t age) = 0;
};

}  // namespace clamber
