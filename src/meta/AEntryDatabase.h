#pragma once

#include <string>
#include <vector>

#include "engine/data/DataAsset.h"

namespace clamber {

// A set of entry names that other assets can mirror.
class AEntryDatabase : public engine::DataAsset {
public:
    virtual std::vector<std::string> GetAllEntries() const = 0;
    virtual bool HasEntry(const std::string& name) const = 0;
};

}  // namespace clamber
