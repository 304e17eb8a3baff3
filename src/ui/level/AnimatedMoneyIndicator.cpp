/*
 * Writes a money amount into a text as plain digits; the text must be bound before the first call.
 */
#include "ui/level/AnimatedMoneyIndicator.h"

#include <string>

#include "engine/data/FieldBinder.h"
#include "engine/ui/Text.h"

namespace clamber {

void AnimatedMoneyIndicator::Bind(engine::FieldBinder& binder) {
    binder.Field("_moneyText", _moneyText);
}

void AnimatedMoneyIndicator::SetStartMoney(int32_t value) {
    _moneyText->SetText(std::to_string(value));
}

}  // namespace clamber
