/*
 * Keeps the items in a plain vector, compares them by equality when looking one up, and disposes
 * them front to back. Dispose is DisposeAll behind a flag that makes it work once.
 */
#include "common/state_machine/DisposablesCache.h"

#include <algorithm>

#include "engine/core/GameError.h"

namespace clamber {

bool DisposablesCache::Remove(const engine::Disposable& item) {
    auto found = std::find(_disposables.begin(), _disposables.end(), item);
    if (found == _disposables.end()) {
        return false;
    }
    _disposables.erase(found);
    return true;
}

bool DisposablesCache::Contains(const engine::Disposable& item) const {
    return std::find(_disposables.begin(), _disposables.end(), item) != _disposables.end();
}

void DisposablesCache::CopyTo(std::vector<engine::Disposable>& array, size_t index) const {
    // The index is checked first because the subtraction is unsigned and would wrap. With 5 places
    // and index 3, 2 are left, so 3 items throw.
    if (index > array.size() || array.size() - index < _disposables.size()) {
        throw engine::GameError("Destination array is not long enough to copy all the items in the collection");
    }
    std::copy(_disposables.begin(), _disposables.end(), array.begin() + static_cast<std::ptrdiff_t>(index));
}

void DisposablesCache::DisposeAll() {
    // By index: a disposal may add to the cache.
    for (size_t i = 0; i < _disposables.size(); ++i) {
        // A copy, since an Add during the disposal may reallocate the vector.
        engine::Disposable item = _disposables[i];
        item.Dispose();
    }
    _disposables.clear();
}

void DisposablesCache::Dispose() {
    if (_disposed) {
        return;
    }
    // The flag is set last, so after a failed disposal another Dispose starts over from the first
    // item.
    DisposeAll();
    _disposed = true;
}

}  // namespace clamber
