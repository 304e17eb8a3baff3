#include "meta/ContentUnlockManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameError.h"

namespace clamber {

void ContentUnlockManager::Construct(std::shared_ptr<BinarySerializer> serializer,
                                     std::shared_ptr<ISaveService> saveService) {
    if (!serializer) {
        throw engine::GameError("ContentUnlockManager needs a serializer");
    }
    _serializer = std::move(serializer);
    _saveService = std::move(saveService);
}

bool ContentUnlockManager::IsUnlocked(const std::string& tag) {
    InitializeIfNeeded();
    return std::find(_data->Items.begin(), _data->Items.end(), tag) != _data->Items.end();
}

void ContentUnlockManager::Unlock(const std::string& tag) {
    if (IsUnlocked(tag)) {
        return;
    }
    // Saved before it counts as owned: after a failed save the id is still new, so a retry saves it.
    ContentUnlockManagerData changed = *_data;
    changed.Items.push_back(tag);
    _serializer->Save(changed, Filename);
    _data = std::move(changed);
    _onUnclocked.OnNext(tag);
}

void ContentUnlockManager::InitializeIfNeeded() {
    if (!_data) {
        ReloadSave();
    }
}

void ContentUnlockManager::ReloadSave() {
    if (!_serializer) {
        throw engine::GameError("ContentUnlockManager is not constructed");
    }
    _data = _serializer->Load<ContentUnlockManagerData>(Filename);
    // A copy: a subscriber may unlock something while the owned ids are being announced.
    std::vector<std::string> owned = _data->Items;
    for (const std::string& id : owned) {
        _onUnclocked.OnNext(id);
    }
}

}  // namespace clamber
