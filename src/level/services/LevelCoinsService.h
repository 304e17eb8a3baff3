#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "level/services/ILevelCoinsService.h"

namespace clamber {

class LevelCoinsService final : public ILevelCoinsService {
public:
    engine::IReadOnlyReactiveProperty<int32_t>& CurrentCoins() override { return _currentCoins; }
    engine::IReadOnlyReactiveProperty<int32_t>& MaxCoins() override { return _maxCoins; }

    // Doubled while the player's double-coin effect holds.
    void CollectCoins(int32_t count) override;
    // Never doubled: a restart or a restored checkpoint sets the count as it was.
    void ResetCoins(int32_t startValue) override { _currentCoins.SetValue(startValue); }
    void EnableDoubleCoins() override { _doubleCoins = true; }
    void DisableDoubleCoins() override { _doubleCoins = false; }
    void SetMaxCoins(int32_t coins) override { _maxCoins.SetValue(coins); }

    bool DoubleCoins() const { return _doubleCoins; }

private:
    engine::ReactiveProperty<int32_t> _currentCoins{0};
    engine::ReactiveProperty<int32_t> _maxCoins{0};
    bool _doubleCoins = false;
};

}  // namespace clamber
