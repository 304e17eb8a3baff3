#pragma once

#include <cstdint>
#include <map>

#include "engine/core/EngineSystem.h"

namespace engine {

class Container;

// Ticks the ITickable entry points of every live container in the update moment of each frame: containers in
// the order they were built, each container's tickables in registration order. A container registers itself
// with the ticker that is TryCurrent() when it is built, so the ticker must exist before the scopes it serves.
// One ticker exists at a time.
class ContainerTicker final : public EngineSystem {
public:
    ContainerTicker();
    ~ContainerTicker() override;
    ContainerTicker(const ContainerTicker&) = delete;
    ContainerTicker& operator=(const ContainerTicker&) = delete;

    // Current() throws GameError when no ticker exists; TryCurrent() is nullptr then.
    static ContainerTicker& Current();
    static ContainerTicker* TryCurrent() { return _current; }

    // A tickable's error is logged and the others still tick. A container built during the update first
    // ticks on the next one; one disposed during it ticks no further.
    void OnUpdate() override;

private:
    friend class Container;

    uint64_t Add(Container& container);
    void Remove(uint64_t id);

    static inline ContainerTicker* _current = nullptr;

    std::map<uint64_t, Container*> _containers;  // by id, which is the order of building
    uint64_t _nextId = 1;
};

}  // namespace engine
