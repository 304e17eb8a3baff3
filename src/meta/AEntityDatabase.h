/*
 * Stores entities under names and serves them by name through one linear search, Find, which the
 * lookups share. The list is filled by field binding, and callers get read access to it.
 * GetAllEntries and HasEntry give other assets the names without the entity type.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"
#include "meta/AEntryDatabase.h"

namespace clamber {

// A named list of entities; lookups scan in list order and the first exact match wins.
template <class T>
class AEntityDatabase : public AEntryDatabase {
public:
    struct ItemDefinition {
        std::string _name;
        T _entity{};

        const std::string& Name() const { return _name; }
        const T& Entity() const { return _entity; }
        void Bind(engine::FieldBinder& binder) {
            binder.Field("_name", _name);
            binder.Field("_entity", _entity);
        }
    };

    // Names come in list order as a fresh copy, and a name held twice appears twice.
    std::vector<std::string> GetAllEntries() const override {
        std::vector<std::string> names;
        names.reserve(_entries.size());
        for (const auto& entry : _entries) {
            names.push_back(entry._name);
        }
        return names;
    }
    bool HasEntry(const std::string& name) const override { return Find(name) != nullptr; }
    // Returns a reference into the list, valid until the list is bound again or destroyed; an
    // unknown name throws.
    const T& GetEntity(const std::string& name) const {
        const ItemDefinition* entry = Find(name);
        if (entry == nullptr) {
            throw engine::GameError("Can't find entity " + name);
        }
        return entry->_entity;
    }
    bool TryGetEntity(const std::string& name, T& entity) const {
        const ItemDefinition* entry = Find(name);
        // On a miss the output is reset to a default T, so check the result before using it.
        entity = entry != nullptr ? entry->_entity : T{};
        return entry != nullptr;
    }
    const std::vector<ItemDefinition>& entries() const { return _entries; }

    void Bind(engine::FieldBinder& binder) override { binder.Field("_entries", _entries); }

private:
    // Null means not found; each caller turns that into false, an exception or a default.
    const ItemDefinition* Find(const std::string& name) const {
        for (const auto& entry : _entries) {
            if (entry._name == name) {
                return &entry;
            }
        }
        return nullptr;
    }

    std::vector<ItemDefinition> _entries;
};

}  // namespace clamber
