#include "engine/di/ContainerTicker.h"

#include <exception>
#include <memory>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace engine {

ContainerTicker::ContainerTicker() {
    if (_current != nullptr) {
        throw GameError("A container ticker already exists");
    }
    _current = this;
}

ContainerTicker::~ContainerTicker() {
    for (auto& [id, container] : _containers) {
        container->_ticker = nullptr;
    }
    _current = nullptr;
}

ContainerTicker& ContainerTicker::Current() {
    if (_current == nullptr) {
        throw GameError("No ContainerTicker is running");
    }
    return *_current;
}

uint64_t ContainerTicker::Add(Container& container) {
    uint64_t id = _nextId++;
    _containers.emplace(id, &container);
    return id;
}

void ContainerTicker::Remove(uint64_t id) {
    _containers.erase(id);
}

void ContainerTicker::OnUpdate() {
    // Any tick may build or dispose containers (a scene loads or unloads), so the map is looked up
    // again after every single tick instead of being iterated.
    const uint64_t firstNewId = _nextId;
    for (auto entry = _containers.begin(); entry != _containers.end() && entry->first < firstNewId;) {
        const uint64_t id = entry->first;
        for (size_t i = 0;; ++i) {
            auto live = _containers.find(id);
            if (live == _containers.end() || i >= live->second->_tickables.size()) {
                break;
            }
            // Held here so that a tickable whose container goes away during its own Tick() survives the call.
            std::shared_ptr<ITickable> tickable = live->second->_tickables[i];
            try {
                tickable->Tick();
            } catch (const std::exception& error) {
                Log::Error("{}", error.what());
            }
        }
        entry = _containers.upper_bound(id);
    }
}

}  // namespace engine
