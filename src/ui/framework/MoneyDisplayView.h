#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace clamber {

// A coin counter: a balance, or the coins of a level out of its total ("12/40"), followed by an optional postfix
// (the inline coin of a counter without a coin picture beside it: "320<sprite=0>").
class MoneyDisplayView : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    void SetCoins(int32_t coins);
    void SetCoinsProgress(int32_t coins, int32_t maxCoins);

private:
    engine::Text* _coinsText = nullptr;
    // Empty: none.
    std::string _postfix;
};

}  // namespace clamber
