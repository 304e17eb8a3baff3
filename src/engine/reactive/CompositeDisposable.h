#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include "engine/reactive/Disposable.h"

namespace engine {

// Holds many disposables and disposes them together, at the latest when it is destroyed. Once disposed, it
// disposes whatever is added to it at once.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable() { Dispose(); }
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Disposable item) {
        if (_disposed) {
            item.Dispose();
            return;
        }
        if (item.IsDisposed()) {
            return;
        }
        // Long-lived owners add and dispose one-shot subscriptions; don't let the finished ones pile up.
        if (_items.size() >= _compactAt) {
            std::erase_if(_items, [](const Disposable& held) { return held.IsDisposed(); });
            _compactAt = std::max(kMinimumCompaction, _items.size() * 2);
        }
        _items.push_back(std::move(item));
    }

    // Disposes the item if it was held here.
    bool Remove(const Disposable& item) {
        auto found = std::find(_items.begin(), _items.end(), item);
        if (found == _items.end()) {
            return false;
        }
        Disposable removed = std::move(*found);
        _items.erase(found);
        removed.Dispose();
        return true;
    }

    bool Contains(const Disposable& item) const {
        return std::find(_items.begin(), _items.end(), item) != _items.end();
    }

    // Number of items held, including ones already disposed on their own.
    size_t Count() const { return _items.size(); }
    bool IsDisposed() const { return _disposed; }

    // Disposes everything held and stays usable.
    void Clear() { DisposeAll(); }

    void Dispose() {
        _disposed = true;
        DisposeAll();
    }

private:
    static constexpr size_t kMinimumCompaction = 16;

    void DisposeAll() {
        // Taken out first: a disposal may add to or remove from this composite.
        std::vector<Disposable> items = std::move(_items);
        _items.clear();
        std::exception_ptr firstError;
        for (Disposable& item : items) {
            try {
                item.Dispose();
            } catch (...) {
                if (!firstError) {
                    firstError = std::current_exception();
                }
            }
        }
        // Every item is disposed even when one fails; the first failure is reported afterwards.
        if (firstError) {
            std::rethrow_exception(firstError);
        }
    }

    std::vector<Disposable> _items;
    size_t _compactAt = kMinimumCompaction;
    bool _disposed = false;
};

}  // namespace engine
