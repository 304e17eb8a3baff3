#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Container;
}

namespace clamber {

// Which scope a newly built scene scope takes as its parent: the most recent standalone scope that is still
// alive (the bootstrap's, in the game). One per engine.
class SceneScopeParent {
public:
    static SceneScopeParent& Current();

    // The parent for a scope built now; null when none is set, which makes that scope standalone.
    engine::Container* Parent() const { return _entries.empty() ? nullptr : _entries.back().scope; }

    // Makes `scope` the parent of every scope built from now on, until the handle is released.
    uint64_t Set(engine::Container& scope);
    void Release(uint64_t handle);

private:
    struct Entry {
        uint64_t handle;
        engine::Container* scope;
    };
    std::vector<Entry> _entries;
    uint64_t _nextHandle = 1;
};

}  // namespace clamber
