/*
 * Adds collected coins to the count: 5 held and 3 collected give 8, or 11 when doubled.
 */
#include "level/services/LevelCoinsService.h"

namespace clamber {

void LevelCoinsService::CollectCoins(int32_t count) {
    _currentCoins.SetValue(_currentCoins.Value() + (_doubleCoins ? 2 * count : count));
}

}  // namespace clamber
