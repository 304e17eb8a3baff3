#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/data/DataAsset.h"
#include "engine/reactive/Subject.h"
#include "meta/ITaggedObject.h"

namespace clamber {

// Values by tag, with one level of inheritance: a tag missing here is looked up in the database this one
// inherits from (never further). Each value type has one current database for the whole process.
template <class T>
class TagDatabase : public engine::DataAsset {
public:
    virtual TagDatabase<T>* InheritFrom() const = 0;
    virtual std::vector<const ITaggedObject<T>*> GetAllValues() const = 0;

    // Throws GameError when none is current.
    static TagDatabase<T>& Current() {
        if (Slot() == nullptr) {
            throw engine::GameError("No TagDatabase is current");
        }
        return *Slot();
    }
    static TagDatabase<T>* TryCurrent() { return Slot().get(); }
    static void SetCurrent(std::shared_ptr<TagDatabase<T>> instance) {
        Slot() = std::move(instance);
        TagDatabase<T>* database = Slot().get();
        if (database != nullptr) {
            if (TagDatabase<T>* parent = database->InheritFrom()) {
                parent->ReinitializeDictionary();
            }
            database->ReinitializeDictionary();
        }
        Changed().OnNext(database);
    }
    // Publishes the new current instance.
    static engine::IObservable<TagDatabase<T>*>& OnDatabaseChanged() { return Changed(); }

    bool TryGetValue(const std::string& tag, T& value) {
        EnsureDictionary();
        if (auto found = _dictionary->find(tag); found != _dictionary->end()) {
            value = found->second;
            return true;
        }
        if (TagDatabase<T>* parent = InheritFrom()) {
            parent->EnsureDictionary();
            if (auto found = parent->_dictionary->find(tag); found != parent->_dictionary->end()) {
                value = found->second;
                return true;
            }
        }
        value = T{};
        return false;
    }

    // Two values under one tag stop the rebuild with an error.
    void ReinitializeDictionary() {
        _dictionary = std::make_unique<std::unordered_map<std::string, T>>();
        for (const ITaggedObject<T>* element : GetAllValues()) {
            if (!_dictionary->emplace(element->Tag(), element->Value()).second) {
                throw engine::GameError("An item with the same key has already been added. Key: " + element->Tag());
            }
        }
    }

private:
    void EnsureDictionary() {
        if (_dictionary == nullptr) {
            ReinitializeDictionary();
        }
    }
    static std::shared_ptr<TagDatabase<T>>& Slot() {
        static std::shared_ptr<TagDatabase<T>> instance;
        return instance;
    }
    static engine::Subject<TagDatabase<T>*>& Changed() {
        static engine::Subject<TagDatabase<T>*> changed;
        return changed;
    }

    std::unique_ptr<std::unordered_map<std::string, T>> _dictionary;
};

}  // namespace clamber
