/*
 * Writes coin counts into one bound text, either alone or as "coins/total", without clamping or
 * grouping digits: 0 of 0 reads "0/0".
 */
#include "ui/level/MoneyDisplayView.h"

#include <string>

#include "engine/data/FieldBinder.h"
#include "engine/ui/Text.h"

namespace clamber {

void MoneyDisplayView::Bind(engine::FieldBinder& binder) {
    binder.Field("_coinsText", _coinsText);
}

void MoneyDisplayView::SetCoins(int32_t coins) {
    _coinsText->SetText(std::to_string(coins));
}

void MoneyDisplayView::SetCoinsProgress(int32_t coins, int32_t maxCoins) {
    _coinsText->SetText(std::to_string(coins) + "/" + std::to_string(maxCoins));
}

}  // namespace clamber
