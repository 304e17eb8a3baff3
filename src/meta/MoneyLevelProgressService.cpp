/*
 * Counts won levels towards the next money level and returns to 0 once that one is completed. Both
 * Mark methods change the count through SetProgress, which needs Construct to have supplied the
 * serializer.
 */
#include "meta/MoneyLevelProgressService.h"

#include <limits>
#include <utility>

#include "engine/core/GameError.h"

namespace clamber {

MoneyLevelProgressService::MoneyLevelProgressService(int32_t levelsToMoneyLevel)
    : _levelsToMoneyLevel(levelsToMoneyLevel) {
    // With a target of 0 a fresh count would match at once, and a count climbing from 0 would
    // never meet a negative one.
    if (levelsToMoneyLevel < 1) {
        throw engine::GameError("A money level needs at least one win before it, not " +
                                std::to_string(levelsToMoneyLevel));
    }
}

void MoneyLevelProgressService::Construct(std::shared_ptr<BinarySerializer> serializer) {
    if (!serializer) {
        throw engine::GameError("MoneyLevelProgressService needs a serializer");
    }
    _serializer = std::move(serializer);
    _data = _serializer->Load<MoneyLevelProgressServiceData>(Filename);
}

void MoneyLevelProgressService::MarkLevelCompleted() {
    // Past the target it keeps counting (as the file always did) but stops short of wrapping round.
    if (_data.Progress < std::numeric_limits<int32_t>::max()) {
        SetProgress(_data.Progress + 1);
    }
}

void MoneyLevelProgressService::MarkMoneyLevelCompleted() {
    SetProgress(0);
}

void MoneyLevelProgressService::SetProgress(int32_t progress) {
    if (!_serializer) {
        throw engine::GameError("MoneyLevelProgressService is not constructed");
    }
    // Saved from a local value, so when Save throws, _data still holds the old count.
    MoneyLevelProgressServiceData changed{progress};
    _serializer->Save(changed, Filename);
    _data = changed;
}

}  // namespace clamber
