/*
 * Loads two tutorial flags, then saves and publishes each change. Both mark methods copy the
 * current record, raise one flag in the copy and pass it to Save, so the other flag keeps its
 * value.
 */
#include "meta/TutorialCompletionService.h"

#include <utility>

#include "engine/core/GameError.h"

namespace clamber {

void TutorialCompletionService::Construct(std::shared_ptr<BinarySerializer> serializer) {
    if (!serializer) {
        throw engine::GameError("TutorialCompletionService needs a serializer");
    }
    _serializer = std::move(serializer);
    _data = _serializer->Load<TutorialCompletionServiceData>(Filename);
    _isCompleted.SetValue(_data.IsCompleted);
    _isNotified.SetValue(_data.IsNotified);
}

void TutorialCompletionService::MarkCompleted() {
    TutorialCompletionServiceData changed = _data;
    changed.IsCompleted = true;
    Save(changed);
    // Published last: if Save throws, subscribers never see a flag that wasn't stored.
    _isCompleted.SetValue(true);
}

void TutorialCompletionService::MarkNotified() {
    TutorialCompletionServiceData changed = _data;
    changed.IsNotified = true;
    Save(changed);
    _isNotified.SetValue(true);
}

void TutorialCompletionService::Save(const TutorialCompletionServiceData& data) {
    if (!_serializer) {
        throw engine::GameError("TutorialCompletionService is not constructed");
    }
    // Written before _data is replaced, so a throwing write leaves the old record in memory.
    _serializer->Save(data, Filename);
    _data = data;
}

}  // namespace clamber
