/*
 * Loads the stored age once at construction, saves each newly chosen one, and derives the young
 * mode flag from it.
 */
#include "platform/YoungModeService.h"

#include <utility>

#include "engine/core/GameError.h"

namespace clamber {

YoungModeService::YoungModeService(std::shared_ptr<BinarySerializer> serializer) : _serializer(std::move(serializer)) {
    if (!_serializer) {
        throw engine::GameError("YoungModeService needs a serializer");
    }
    BinarySerializer::LoadedRecord<YoungModeServiceData> loaded = _serializer->TryLoad<YoungModeServiceData>(Filename);
    if (loaded.result != BinarySerializer::ELoadResult::Loaded) {
        return;
    }
    _data = loaded.record;
    _isAgeAsked = true;
    // The limit is inclusive: a stored 12 gives true, 13 gives false.
    _youngModeEnabled.SetValue(_data.Age <= kChildMaxAge);
}

void YoungModeService::SetAge(int32_t age) {
    YoungModeServiceData chosen{age};
    _serializer->Save(chosen, Filename);
    _data = chosen;
    // Choosing 10 and then 30 stores 30 but leaves the flag true.
    if (age <= kChildMaxAge) {
        _youngModeEnabled.SetValue(true);
    }
    _isAgeAsked = true;
}

}  // namespace clamber
