#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace clamber {

// A coin counter: a balance, or the coins of a level out of its total ("12/40").
class MoneyDisplayView : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    void SetCoins(int32_t coins);
    void SetCoinsProgress(int32_t coins, int32_t maxCoins);

private:
    engine::Text* _coinsText = nullptr;
};

}  // namespace clamber
