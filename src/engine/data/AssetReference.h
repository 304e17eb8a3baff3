#pragma once

#include <string>

namespace engine {

class FieldBinder;

// An asset named by its catalogue address but not loaded with its owner: it is loaded on demand (a tutorial
// shown once, a level picked from a list). Written like an asset field: {"asset": "address"}.
struct AssetReference {
    std::string address;

    bool empty() const { return address.empty(); }
    template <class Binder = FieldBinder>
    void Bind(Binder& binder) {
        binder.Field("asset", address);
    }
    bool operator==(const AssetReference&) const = default;
};

}  // namespace engine
