#pragma once

#include <cstdint>

#include "engine/core/Transform.h"

namespace engine {

// Tells cheaply whether any transform anywhere changed since it was last asked, so that the physics world
// polls its colliders' transforms only when something may have moved.
class TransformChangeStamp {
public:
    // True if some transform changed since the previous call (and on the first call).
    bool Advanced() {
        uint64_t now = Transform::latestVersion();
        bool advanced = !_asked || now != _last;
        _last = now;
        _asked = true;
        return advanced;
    }

private:
    uint64_t _last = 0;
    bool _asked = false;
};

}  // namespace engine
