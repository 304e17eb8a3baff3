#pragma once

#include <string>
#include <vector>

#include "engine/data/AssetReference.h"
#include "engine/data/DataAsset.h"

namespace clamber {

// Tutorials by tag. Each entry refers to a Tutorial asset that is loaded when shown, so a tutorial's pictures
// aren't held while it isn't.
class TutorialDatabase : public engine::DataAsset {
public:
    struct Entry {
        std::string _tag;
        engine::AssetReference _tutorial;

        const std::string& Tag() const { return _tag; }
        const engine::AssetReference& Tutorial() const { return _tutorial; }
        void Bind(engine::FieldBinder& binder);
    };

    // Tags in list order.
    std::vector<std::string> GetAllTags() const;
    bool HasTag(const std::string& tag) const;
    // The tutorial reference of the first entry with the tag; throws "Can't find tutorial with tag <tag>".
    const engine::AssetReference& GetTutorialByTag(const std::string& tag) const;
    const std::vector<Entry>& entries() const { return _tutorials; }

    void Bind(engine::FieldBinder& binder) override;

private:
    std::vector<Entry> _tutorials;
};

}  // namespace clamber
