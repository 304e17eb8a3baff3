#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class GameObject;
class Scene;

// Tells cheaply whether any transform anywhere changed since it was last asked, so that the physics world
// polls its colliders' transforms only when something may have moved. Transform versions come from one
// engine-wide counter; a private probe transform reads it by changing itself. Should the counter ever stop
// being shared, the stamp notices at construction and reports a change every time (always correct, slower).
class TransformChangeStamp {
public:
    TransformChangeStamp();
    ~TransformChangeStamp();
    TransformChangeStamp(const TransformChangeStamp&) = delete;
    TransformChangeStamp& operator=(const TransformChangeStamp&) = delete;

    // True if some transform may have changed since the previous call.
    bool Advanced();
    bool reliable() const { return _reliable; }

private:
    uint64_t Probe();

    std::unique_ptr<Scene> _scene;
    std::unique_ptr<GameObject> _probe;
    std::unique_ptr<GameObject> _check;
    uint64_t _last = 0;
    bool _reliable = false;
};

}  // namespace engine
