#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Scene;

// A scene loaded from the catalogue. It identifies the scene without owning it: unload through the
// content system; scene() is nullptr once it's gone.
class SceneHandle {
public:
    SceneHandle() = default;
    SceneHandle(uint32_t handle, std::string address) : _handle(handle), _address(std::move(address)) {}

    Scene* scene() const;
    uint32_t handle() const { return _handle; }
    const std::string& address() const { return _address; }
    bool valid() const { return scene() != nullptr; }

private:
    uint32_t _handle = 0;
    std::string _address;
};

}  // namespace engine
