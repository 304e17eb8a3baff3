#pragma once

#include <cstdint>

namespace clamber {

// The coin balance on the win screen.
class IAnimatedMoneyIndicator {
public:
    virtual ~IAnimatedMoneyIndicator() = default;
    virtual void SetStartMoney(int32_t value) = 0;
};

}  // namespace clamber
