#pragma once

#include <cstddef>
#include <vector>

#include "engine/reactive/Disposable.h"

namespace clamber {

// The subscriptions an owner made, released together (usually when it exits or is torn down).
// Itself disposable: the first Dispose() releases everything, later ones do nothing.
class DisposablesCache {
public:
    void Add(engine::Disposable item) { _disposables.push_back(std::move(item)); }
    // Removes the first equal item; false when there was none. The removed item stays alive.
    bool Remove(const engine::Disposable& item);
    bool Contains(const engine::Disposable& item) const;
    // Forgets every item without disposing any.
    void Clear() { _disposables.clear(); }
    // Overwrites `array` from `index` on; throws GameError when the items don't fit there.
    void CopyTo(std::vector<engine::Disposable>& array, size_t index) const;
    size_t Count() const { return _disposables.size(); }
    bool IsReadOnly() const { return false; }

    auto begin() const { return _disposables.begin(); }
    auto end() const { return _disposables.end(); }

    // Disposes every item in order of addition, then empties the list. If one fails, the failure propagates
    // at once: later items stay undisposed and the list keeps every item.
    void DisposeAll();
    void Dispose();

private:
    std::vector<engine::Disposable> _disposables;
    bool _disposed = false;
};

}  // namespace clamber
