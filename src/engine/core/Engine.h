#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Component;
class GameObject;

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

    SceneManager& scenes() { return *_scenes; }
    Input& input() { return _input; }

    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& added = *system;
        _systems.push_back(std::move(system));
        return added;
    }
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
    void ForEachLive(void (Component::*hook)());
    void ProcessDestroyQueue();
    void CompactLive();
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void ForgetQueued(const Scene& scene);
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);

    static inline Engine* _current = nullptr;

    Input _input;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::vector<Component*> _live;  // scene order of becoming live; nullptr where one left mid-frame
    std::vector<Component*> _pendingStart;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::unique_ptr<SceneManager> _scenes;
    double _fixedAccumulator = 0;
    bool _liveHasHoles = false;
    bool _quitRequested = false;
};

}  // namespace engine
