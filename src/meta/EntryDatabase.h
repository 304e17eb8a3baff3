/*
 * Serves a list of names that Bind fills from the "_entries" field. One query returns a copy,
 * which callers may change freely; the other searches the list linearly for an exact match.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/FieldBinder.h"
#include "meta/AEntryDatabase.h"

namespace clamber {

// A plain list of entry names.
class EntryDatabase : public AEntryDatabase {
public:
    std::vector<std::string> GetAllEntries() const override { return _entries; }
    bool HasEntry(const std::string& name) const override {
        return std::find(_entries.begin(), _entries.end(), name) != _entries.end();
    }
    void Bind(engine::FieldBinder& binder) override { binder.Field("_entries", _entries); }

private:
    std::vector<std::string> _entries;
};

}  // namespace clamber
