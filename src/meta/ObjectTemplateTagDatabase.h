/*
 * Supplies the TagDatabase base with its data: the entries bound from the asset and an optional
 * parent database. No search by tag happens here, and GetAllValues leaves the parent's entries
 * out.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/FieldBinder.h"
#include "engine/data/SceneTemplate.h"
#include "meta/TagDatabase.h"

namespace clamber {

using ObjectTemplate = std::shared_ptr<engine::SceneTemplate>;

// Object templates by tag, optionally inheriting another such database.
class ObjectTemplateTagDatabase : public TagDatabase<ObjectTemplate> {
public:
    struct ObjectTemplateTagEntry : ITaggedObject<ObjectTemplate> {
        std::string _tag;
        ObjectTemplate _value;

        const std::string& Tag() const override { return _tag; }
        const ObjectTemplate& Value() const override { return _value; }
        void Bind(engine::FieldBinder& binder) {
            binder.Field("_tag", _tag);
            binder.Field("_value", _value);
        }
    };

    // Null when no parent is bound. The caller gets no ownership; _inheritFrom keeps the parent
    // alive.
    TagDatabase<ObjectTemplate>* InheritFrom() const override { return _inheritFrom.get(); }
    // The pointers lead to the elements of _values, so they must not outlive this database or be
    // kept while Bind refills the list.
    std::vector<const ITaggedObject<ObjectTemplate>*> GetAllValues() const override {
        std::vector<const ITaggedObject<ObjectTemplate>*> values;
        for (const auto& entry : _values) {
            values.push_back(&entry);
        }
        return values;
    }
    void Bind(engine::FieldBinder& binder) override {
        binder.Field("_inheritFrom", _inheritFrom);
        binder.Field("_values", _values);
    }

private:
    std::shared_ptr<ObjectTemplateTagDatabase> _inheritFrom;
    std::vector<ObjectTemplateTagEntry> _values;
};

}  // namespace clamber
