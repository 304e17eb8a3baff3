/*
 * Keeps the parent scopes as a list in order of setting, each under its own handle, so they can be
 * released in any order. With handles 1 and 2 set, releasing 1 leaves 2 as the parent, while
 * releasing 2 brings back 1.
 */
#include "scenes/SceneScopeParent.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace clamber {

SceneScopeParent& SceneScopeParent::Current() {
    return engine::Engine::CurrentService<SceneScopeParent>();
}

uint64_t SceneScopeParent::Set(engine::Container& scope) {
    _entries.push_back({_nextHandle, &scope});
    return _nextHandle++;
}

void SceneScopeParent::Release(uint64_t handle) {
    std::erase_if(_entries, [handle](const Entry& entry) { return entry.handle == handle; });
}

}  // namespace clamber
