/*
 * Keeps a list of named data items aligned with the names of a separate database. Loading runs
 * UpdateEntries, which drops and adds items to match. Name queries go to the database while data
 * lookups scan the items, so the two can disagree after SetDatabase or an edit through
 * mutableEntries until UpdateEntries runs again.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"
#include "meta/AEntryDatabase.h"

namespace clamber {

// Data attached to the names of another database, kept in step with it: when loaded, items whose name left
// the database go, new names get empty items, and data already entered stays with its name.
template <class T>
class ADataProvider : public engine::DataAsset {
public:
    struct ItemDefinition {
        std::string _name;
        T _data{};

        ItemDefinition() = default;
        ItemDefinition(std::string name, T data) : _name(std::move(name)), _data(std::move(data)) {}
        const std::string& Name() const { return _name; }
        const T& Data() const { return _data; }
        void Bind(engine::FieldBinder& binder) {
            binder.Field("_name", _name);
            binder.Field("_data", _data);
        }
    };

    const std::shared_ptr<AEntryDatabase>& Database() const { return _database; }
    // The items stay as they were for the former database; call UpdateEntries to match them to the
    // new one.
    void SetDatabase(std::shared_ptr<AEntryDatabase> database) { _database = std::move(database); }
    // Without a database there are no names.
    std::vector<std::string> GetAllEntries() const {
        return _database != nullptr ? _database->GetAllEntries() : std::vector<std::string>{};
    }
    bool HasEntry(const std::string& name) const { return _database != nullptr && _database->HasEntry(name); }

    // The reference points into the item list, so don't hold it across UpdateEntries or other
    // changes to the list. An unknown name throws; TryGetData is the way to ask without an
    // exception.
    const T& GetData(const std::string& name) const {
        const ItemDefinition* item = Find(name);
        if (item == nullptr) {
            throw engine::GameError("Can't find entry for " + name);
        }
        return item->_data;
    }
    bool TryGetData(const std::string& name, T& data) const {
        const ItemDefinition* item = Find(name);
        // A miss overwrites the caller's value with a default T, so no older data is left in it.
        data = item != nullptr ? item->_data : T{};
        return item != nullptr;
    }
    const std::vector<ItemDefinition>& entries() const { return _entries; }
    std::vector<ItemDefinition>& mutableEntries() { return _entries; }

    // Items A, B, C against names B, D become B, D: A and C are erased, B keeps its data and D is
    // appended empty. Kept items hold their order, so the list need not follow the database's
    // order.
    void UpdateEntries() {
        if (_database == nullptr) {
            // With no database no name is listed, so all entered data is discarded.
            _entries.clear();
            return;
        }
        std::vector<std::string> names = _database->GetAllEntries();
        auto listed = [&](const std::string& name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        std::erase_if(_entries, [&](const ItemDefinition& item) { return !listed(item._name); });
        // The names are copied because the loop below appends to _entries, which may move its
        // items.
        std::vector<std::string> surviving;
        for (const auto& item : _entries) {
            surviving.push_back(item._name);
        }
        for (const auto& name : names) {
            if (std::find(surviving.begin(), surviving.end(), name) == surviving.end()) {
                _entries.emplace_back(name, T{});
            }
        }
    }

    void Bind(engine::FieldBinder& binder) override {
        binder.Field("_database", _database);
        binder.Field("_entries", _entries);
    }
    void OnLoaded() override { UpdateEntries(); }

private:
    // Returns the first item with this exact name, or null. The pointer lasts until the list
    // changes.
    const ItemDefinition* Find(const std::string& name) const {
        for (const auto& item : _entries) {
            if (item._name == name) {
                return &item;
            }
        }
        return nullptr;
    }

    std::shared_ptr<AEntryDatabase> _database;
    std::vector<ItemDefinition> _entries;
};

}  // namespace clamber
