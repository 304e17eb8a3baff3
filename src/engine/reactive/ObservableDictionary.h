#pragma once

#include <cstddef>
#include <map>
#include <utility>

#include "engine/core/GameError.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"

namespace engine {

template <class K, class V>
struct DictionaryAddEvent {
    K key;
    V value;
};

template <class K, class V>
struct DictionaryReplaceEvent {
    K key;
    V oldValue;
    V newValue;
};

// A dictionary that publishes additions and replacements after making them. Iterates in key order.
template <class K, class V>
class ObservableDictionary {
public:
    using Map = std::map<K, V>;

    ObservableDictionary() = default;
    ObservableDictionary(const ObservableDictionary&) = delete;
    ObservableDictionary& operator=(const ObservableDictionary&) = delete;

    IObservable<DictionaryAddEvent<K, V>>& ObserveAdd() { return _onAdd; }
    IObservable<DictionaryReplaceEvent<K, V>>& ObserveReplace() { return _onReplace; }

    void Add(const K& key, V value) {
        auto [entry, added] = _items.try_emplace(key, std::move(value));
        if (!added) {
            throw GameError("An item with the same key has already been added");
        }
        // Events carry copies: an observer may change the dictionary while the event is still being published.
        _onAdd.OnNext({entry->first, entry->second});
    }

    // Adds the key, or replaces its value (a replacement is published even when the value is equal).
    void Set(const K& key, V value) {
        auto entry = _items.find(key);
        if (entry == _items.end()) {
            Add(key, std::move(value));
            return;
        }
        V oldValue = std::exchange(entry->second, std::move(value));
        _onReplace.OnNext({key, std::move(oldValue), entry->second});
    }

    bool TryGetValue(const K& key, V& value) const {
        auto entry = _items.find(key);
        if (entry == _items.end()) {
            return false;
        }
        value = entry->second;
        return true;
    }

    bool ContainsKey(const K& key) const { return _items.find(key) != _items.end(); }
    bool Remove(const K& key) { return _items.erase(key) > 0; }
    size_t Count() const { return _items.size(); }

    typename Map::const_iterator begin() const { return _items.begin(); }
    typename Map::const_iterator end() const { return _items.end(); }

private:
    Map _items;
    Subject<DictionaryAddEvent<K, V>> _onAdd;
    Subject<DictionaryReplaceEvent<K, V>> _onReplace;
};

}  // namespace engine
