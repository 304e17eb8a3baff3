#pragma once

#include <memory>
#include <string>

#include "engine/core/GameError.h"

namespace clamber {

// For OnLoaded: an asset field a designer must set, named as "<Type>.<field>: must be set".
template <class T>
void RequireField(const std::shared_ptr<T>& field, const char* type, const char* name) {
    if (field == nullptr) {
        throw engine::GameError(std::string(type) + "." + name + ": must be set");
    }
}

}  // namespace clamber
