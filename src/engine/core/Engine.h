#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameError.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeName.h"

namespace engine {

class Component;
class GameObject;

namespace detail {
size_t NextServiceId();
// A small number per service type, handed out on first use: a service is found by index, never by lookup.
template <class T>
size_t ServiceId() {
    static const size_t id = NextServiceId();
    return id;
}
}  // namespace detail

// The running engine: owns the scenes, the input state and the systems, and runs the frame in its fixed order.
// One exists at a time; it becomes Current() when constructed. Frames are driven by whoever owns it: the
// window's loop with real time, or the headless runner and tests with a virtual clock.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent() { return _current; }

    // The engine's one `T` (type registry, localization, display, …), made on first use. Services belong to
    // the engine, so a new engine starts with none; they are destroyed after its scenes and systems, newest
    // first. Libraries above the core reach theirs through `T::Current()`, which calls CurrentService<T>().
    template <class T>
    T& Service() {
        const size_t id = detail::ServiceId<T>();
        if (id >= _services.size()) {
            _services.resize(id + 1);
        }
        if (_services[id] == nullptr) {
            _services[id] = new T();
            _serviceOrder.push_back({id, [](void* service) { delete static_cast<T*>(service); }});
        }
        return *static_cast<T*>(_services[id]);
    }
    // The running engine's `T`; throws GameError naming `T` when no engine runs.
    template <class T>
    static T& CurrentService() {
        if (_current == nullptr) {
            throw GameError("No " + TypeName<T>() + ": no engine is running");
        }
        return _current->Service<T>();
    }

    SceneManager& scenes() { return *_scenes; }
    Input& input() { return _input; }

    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& added = *system;
        _systems.push_back(std::move(system));
        return added;
    }
    // In the order they were added, which is the order they take their turns in.
    const std::vector<std::unique_ptr<EngineSystem>>& systems() const { return _systems; }
    template <class T>
    T* GetSystem() const {
        for (const auto& system : _systems) {
            if (auto* match = dynamic_cast<T*>(system.get())) {
                return match;
            }
        }
        return nullptr;
    }

    // One whole frame of `unscaledDelta` seconds of real (or virtual) time.
    void RunFrame(float unscaledDelta);
    void RunFrames(int count, float unscaledDelta = 1.0f / 60.0f);

    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;
    friend void Destroy(GameObject&);
    friend void Destroy(Component&);

    void AddLive(Component& component);
    void RemoveLive(Component& component);
    void RunPendingStarts();
    void RunFixedSteps();
    void ForEachLive(void (Component::*hook)(), uint8_t hookBit);
    void ProcessDestroyQueue();
    void CompactLive();
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void ForgetQueued(const Scene& scene);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

    void DestroyServices();

    struct ServiceEntry {
        size_t id;
        void (*destroy)(void*);
    };

    static inline Engine* _current = nullptr;

    Input _input;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::vector<Component*> _live;  // scene order of becoming live; nullptr where one left mid-frame
    std::vector<Component*> _pendingStart;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    // The requests being carried out; entries whose target went with an earlier one (a queued child of a destroyed
    // parent, a scene unloaded meanwhile) are set to null, never read again.
    std::vector<GameObject*> _destroyingObjects;
    std::vector<Component*> _destroyingComponents;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<void*> _services;  // by service id; nullptr for a type this engine has not made
    std::vector<ServiceEntry> _serviceOrder;
    double _fixedAccumulator = 0;
    bool _liveHasHoles = false;
    bool _quitRequested = false;
};

}  // namespace engine
