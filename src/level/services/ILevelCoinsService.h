#pragma once

#include <cstdint>

#include "engine/reactive/IReadOnlyReactiveProperty.h"

namespace clamber {

// The coins of one level run: collected so far and the number the level holds.
class ILevelCoinsService {
public:
    virtual ~ILevelCoinsService() = default;

    virtual engine::IReadOnlyReactiveProperty<int32_t>& CurrentCoins() = 0;
    virtual engine::IReadOnlyReactiveProperty<int32_t>& MaxCoins() = 0;

    virtual void CollectCoins(int32_t count) = 0;
    virtual void ResetCoins(int32_t startValue) = 0;
    virtual void EnableDoubleCoins() = 0;
    virtual void DisableDoubleCoins() = 0;
    virtual void SetMaxCoins(int32_t coins) = 0;
};

}  // namespace clamber
