/*
 * Writes coin amounts into a text element. Both setters replace the whole string, so the last call
 * decides which form is seen, and `_coinsText` must be bound before either runs.
 */
#include "ui/framework/MoneyDisplayView.h"

#include <string>

#include "engine/data/FieldBinder.h"
#include "engine/ui/Text.h"

namespace clamber {

void MoneyDisplayView::Bind(engine::FieldBinder& binder) {
    binder.Field("_coinsText", _coinsText);
    binder.Field("_postfix", _postfix);
}

void MoneyDisplayView::SetCoins(int32_t coins) {
    _coinsText->SetText(std::to_string(coins) + _postfix);
}

void MoneyDisplayView::SetCoinsProgress(int32_t coins, int32_t maxCoins) {
    _coinsText->SetText(std::to_string(coins) + "/" + std::to_string(maxCoins) + _postfix);
}

}  // namespace clamber
