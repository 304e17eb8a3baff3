/*
 * Drives the game frame by frame: time, system phases, fixed steps, component hooks and, last,
 * destruction. Live components sit in _live, and those still waiting for Start are in
 * _pendingStart too; each component stores its own index in both. Leaving a list only empties the
 * slot, so a hook may disable or add components while a walk is under way. Destroy requests just
 * queue up during the frame, and ProcessDestroyQueue carries them out after rendering, when no
 * walk over the live list is running.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A fraction of a step that float rounding may leave in the accumulator; it still counts as a whole step.
constexpr double kStepTolerance = 1e-7;

// Logs a standard exception from one component's hook, so the rest of the walk still runs. System
// phases are called without it, and their exceptions leave RunFrame.
template <class Hook>
void Guarded(Hook&& hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace

Engine::Engine() : _scenes(std::make_unique<SceneManager>()) {
    // Throwing here means the destructor never runs for this object, so the running engine stays
    // current.
    if (_current != nullptr) {
        throw GameError("An engine is already running");
    }
    _current = this;
    Time::Reset();
}

Engine::~Engine() {
    // Scenes go first, while the systems and services their components may use still exist.
    // _current is cleared last, so code run by these steps can still reach the engine.
    _scenes.reset();
    _systems.clear();
    DestroyServices();
    _current = nullptr;
}

size_t detail::NextServiceId() {
    static size_t next = 0;
    return next++;
}

void Engine::DestroyServices() {
    // Destroys the last added service first. The entry is popped and its slot emptied before the
    // call, so a service being destroyed can't be looked up, and one added meanwhile is destroyed
    // by a later pass.
    while (!_serviceOrder.empty()) {
        ServiceEntry entry = _serviceOrder.back();
        _serviceOrder.pop_back();
        void* service = std::exchange(_services[entry.id], nullptr);
        entry.destroy(service);
    }
}

Engine& Engine::Current() {
    if (_current == nullptr) {
        throw GameError("No Engine is running");
    }
    return *_current;
}

void Engine::RunFrames(int count, float unscaledDelta) {
    // A quit request lets the current frame finish and prevents the next.
    for (int i = 0; i < count && !_quitRequested; ++i) {
        RunFrame(unscaledDelta);
    }
}

void Engine::RunFrame(float unscaledDelta) {
    Time::_unscaledDeltaTime = unscaledDelta;
    Time::_unscaledTime += unscaledDelta;
    // The cap applies before the time scale and only to scaled time, so one long frame can't
    // trigger a long burst of fixed steps, while unscaled time keeps the full delta.
    Time::_deltaTime = std::min(unscaledDelta, Time::kMaximumDeltaTime) * Time::_timeScale;
    Time::_time += Time::_deltaTime;
    ++Time::_frameCount;

    for (auto& system : _systems) {
        system->OnPlatformEvents();
    }
    for (auto& system : _systems) {
        system->OnPointerRouting();
    }
    RunFixedSteps();

    // Starts what the fixed steps didn't, such as components made live in a frame without a step,
    // so that Start still precedes Update.
    RunPendingStarts();
    ForEachLive(&Component::Update, Component::kUpdateHook);
    for (auto& system : _systems) {
        system->OnUpdate();
    }
    for (auto& system : _systems) {
        system->OnTweens();
    }
    ForEachLive(&Component::LateUpdate, Component::kLateUpdateHook);
    for (auto& system : _systems) {
        system->OnLateUpdate();
    }
    for (auto& system : _systems) {
        system->OnRender();
    }

    // Precedes compaction, so the slots emptied by destroyed components are closed in the same
    // frame.
    ProcessDestroyQueue();
    CompactLive();
    for (auto& system : _systems) {
        system->OnEndOfFrame();
    }
    _input.BeginFrame();
}

void Engine::RunFixedSteps() {
    constexpr double step = Time::kFixedDeltaTime;
    _fixedAccumulator += Time::_deltaTime;
    // Runs as many steps as the saved time holds and keeps the rest: with steps of 1/60 s, 0.04 s
    // gives two and leaves about 0.0067 s. A frame may run none.
    while (_fixedAccumulator + kStepTolerance >= step) {
        // A step accepted through the tolerance would leave a tiny negative remainder; the clamp
        // makes it zero.
        _fixedAccumulator = std::max(0.0, _fixedAccumulator - step);
        Time::_fixedTime += step;
        ++Time::_fixedStepCount;
        Time::_inFixedStep = true;
        RunPendingStarts();
        ForEachLive(&Component::FixedUpdate, Component::kFixedUpdateHook);
        for (auto& system : _systems) {
            system->OnPhysicsStep();
        }
        for (auto& system : _systems) {
            system->OnPhysicsReports();
        }
        Time::_inFixedStep = false;
    }
}

void Engine::AddLive(Component& component) {
    component._updateSlot = static_cast<int32_t>(_live.size());
    _live.push_back(&component);
    // A component disabled before its Start lost its pending slot, so it queues again here when it
    // comes back; one that has started never does.
    if (!component._started) {
        component._startSlot = static_cast<int32_t>(_pendingStart.size());
        _pendingStart.push_back(&component);
    }
}

// Both lists keep a component's slot, so leaving is constant time: the slot is emptied and the lists are
// compacted later (the update list at the end of the frame, the pending starts once they have run).
void Engine::RemoveLive(Component& component) {
    if (component._updateSlot >= 0) {
        _live[static_cast<size_t>(component._updateSlot)] = nullptr;
        component._updateSlot = -1;
        _liveHasHoles = true;
    }
    if (component._startSlot >= 0) {
        _pendingStart[static_cast<size_t>(component._startSlot)] = nullptr;
        component._startSlot = -1;
    }
}

void Engine::RunPendingStarts() {
    // A Start may make more components live; they are appended and start in the same walk, in their order.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* component = _pendingStart[i];
        if (component == nullptr) {
            continue;
        }
        // The slot is given up before Start runs, so a Start that disables its own component finds
        // nothing to empty.
        _pendingStart[i] = nullptr;
        component->_startSlot = -1;
        if (component->_live && !component->_started) {
            // Set before the call: a Start that throws is not repeated, and switching off and on
            // inside Start doesn't queue the component again.
            component->_started = true;
            Guarded([&] { component->Start(); });
        }
    }
    _pendingStart.clear();
}

void Engine::ForEachLive(void (Component::*hook)(), uint8_t hookBit) {
    // Components that become live during the walk wait for the next one.
    const size_t count = _live.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _live[i];
        // Components still waiting for Start are passed over. The first call to an unoverridden
        // hook lands in Component's own version, which sets the bit that skips it here from then
        // on.
        if (component != nullptr && component->_started && (component->_idleHooks & hookBit) == 0) {
            Guarded([&] { (component->*hook)(); });
        }
    }
}

void Engine::CompactLive() {
    if (!_liveHasHoles) {
        return;
    }
    // Moves survivors forward in place and renumbers them: [A, null, B] becomes [A, B], with B's
    // slot going from 2 to 1. The write position never passes the read position, so nothing unread
    // is overwritten.
    size_t kept = 0;
    for (Component* component : _live) {
        if (component != nullptr) {
            component->_updateSlot = static_cast<int32_t>(kept);
            _live[kept++] = component;
        }
    }
    _live.resize(kept);
    _liveHasHoles = false;
}

void Engine::QueueDestroy(GameObject& object) {
    // The flag keeps an object from being queued twice. The object stays alive and usable until
    // the queue is processed.
    if (!object._destroyRequested) {
        object._destroyRequested = true;
        _destroyObjects.push_back(&object);
    }
}

void Engine::QueueDestroy(Component& component) {
    if (!component._destroyQueued) {
        component._destroyQueued = true;
        _destroyComponents.push_back(&component);
    }
}

// Drops requests for objects in the given scene. It reads each queued object to find its scene, so
// it must run while they still exist.
void Engine::ForgetQueued(const Scene& scene) {
    auto inScene = [&](auto* queued) { return queued != nullptr && &queued->gameObject().scene() == &scene; };
    std::erase_if(_destroyObjects, [&](GameObject* object) { return object != nullptr && &object->scene() == &scene; });
    std::erase_if(_destroyComponents, inScene);
    // ProcessDestroyQueue may be iterating these lists, so entries are emptied in place; erasing
    // would shift elements under its loop.
    for (GameObject*& object : _destroyingObjects) {
        if (object != nullptr && &object->scene() == &scene) {
            object = nullptr;
        }
    }
    for (Component*& component : _destroyingComponents) {
        if (inScene(component)) {
            component = nullptr;
        }
    }
}

void Engine::ProcessDestroyQueue() {
    // OnDestroy may destroy more: keep going until nothing is queued.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        // Works on a batch moved out of the queue, so requests made by hooks go into the emptied
        // queue and wait for the next pass.
        _destroyingComponents = std::move(_destroyComponents);
        _destroyComponents.clear();
        for (Component*& entry : _destroyingComponents) {
            // Emptied before the destruction, so the clean-ups that scan this list never read a
            // pointer to something already freed.
            Component* component = std::exchange(entry, nullptr);
            // Skip components whose object is about to go anyway; the object's destruction handles them.
            if (component != nullptr && !component->gameObject()._destroyRequested) {
                DestroyNow(*component);
            }
        }
        _destroyingComponents.clear();
        _destroyingObjects = std::move(_destroyObjects);
        _destroyObjects.clear();
        for (GameObject*& entry : _destroyingObjects) {
            if (GameObject* object = std::exchange(entry, nullptr)) {
                DestroyNow(*object);
            }
        }
        _destroyingObjects.clear();
    }
}

void Engine::DestroyNow(Component& component) {
    if (component._destroyed) {
        return;
    }
    GameObject& owner = component.gameObject();
    component.MarkDestroyed();
    // OnDisable goes only to a component that is live, and OnDestroy only to one that has had
    // Awake. _live is cleared first, so isActiveAndEnabled() is already false inside OnDisable.
    if (component._live) {
        component._live = false;
        RemoveLive(component);
        Guarded([&] { component.OnDisable(); });
    }
    if (component._awoken) {
        Guarded([&] { component.OnDestroy(); });
    }
    // Frees the component, so nothing may touch it after this line.
    std::erase_if(owner._components, [&](const auto& held) { return held.get() == &component; });
}

void Engine::DestroyNow(GameObject& object) {
    // The object may be gone already: a queued child of a destroyed parent goes with the parent.
    std::vector<GameObject*> subtree;
    // Lists each parent before its children. The lambda receives itself as an argument in order to
    // recurse.
    auto collect = [&](auto& self, GameObject& node) -> void {
        subtree.push_back(&node);
        for (Transform* child : node.transform().children()) {
            self(self, child->gameObject());
        }
    };
    collect(collect, object);
    // The whole subtree is marked before the OnDestroy calls, so a hook that asks to destroy one
    // of these objects adds nothing to the queue.
    for (GameObject* node : subtree) {
        node->MarkDestroyed();
        node->_destroyRequested = true;
    }
    object.RefreshHierarchy();
    for (GameObject* node : subtree) {
        for (const auto& component : node->_components) {
            if (component->_awoken && !component->_destroyed) {
                component->MarkDestroyed();
                Guarded([&] { component->OnDestroy(); });
            }
        }
    }
    // Forget requests for parts of this subtree before they dangle. Every request still held points at a live
    // object, and every node of the subtree is marked destroyed now. A lone object has no parts anyone queued.
    if (subtree.size() > 1) {
        std::erase_if(_destroyObjects, [](GameObject* queued) { return queued->_destroyed; });
        for (GameObject*& queued : _destroyingObjects) {
            if (queued != nullptr && queued->_destroyed) {
                queued = nullptr;
            }
        }
    }
    // Component requests are dropped while the components still exist, since the test follows each
    // one to its object.
    auto ofSubtree = [](Component* queued) { return queued != nullptr && queued->gameObject()._destroyed; };
    std::erase_if(_destroyComponents, ofSubtree);
    // Unlinks only the top object, whose parent survives; links inside the subtree go with it. The
    // erase relies on the parent's list containing this child.
    if (object.transform().parent() != nullptr) {
        auto& siblings = object.transform().parent()->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &object.transform()));
        object.transform()._parent = nullptr;
    }
    // Taken now, because the last line frees object itself.
    Scene& scene = object.scene();
    // Frees components from the deepest objects up, while all the subtree's objects still exist;
    // the objects follow in one sweep.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        (*it)->_components.clear();
    }
    std::erase_if(scene._objects, [&](const auto& held) { return held->_destroyed; });
}

}  // namespace engine
