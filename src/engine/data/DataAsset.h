#pragma once

#include "engine/data/Asset.h"

namespace engine {

class FieldBinder;

// A designer asset: a JSON file with a "type" and the type's fields (parameter sets, databases, lists).
class DataAsset : public Asset {
public:
    virtual void Bind(FieldBinder& binder);
    // Called once after its fields were loaded: derive lookups, check consistency (throw GameError).
    virtual void OnLoaded() {}
};

}  // namespace engine
