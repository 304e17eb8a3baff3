/*
 * Puts a single money text behind the IAnimatedMoneyIndicator interface, so callers can set the
 * amount without knowing the component.
 */
#pragma once

#include "engine/core/Component.h"
#include "ui/level/IAnimatedMoneyIndicator.h"

namespace engine {
class Text;
}

namespace clamber {

class AnimatedMoneyIndicator : public engine::Component, public IAnimatedMoneyIndicator {
public:
    void Bind(engine::FieldBinder& binder) override;

    void SetStartMoney(int32_t value) override;

private:
    engine::Text* _moneyText = nullptr;
};

}  // namespace clamber
