#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/RefTarget.h"

namespace engine {

class GameObject;
class Transform;
class FieldBinder;
class Collider2D;
struct Collision2D;

// A behaviour attached to a GameObject. Every hook is empty by default; the engine calls them:
//  Awake       once, when the object is first active in a loaded or instantiated scene (even if disabled)
//  OnEnable    each time it becomes enabled while its object is active in the hierarchy
//  Start       once, before its first FixedUpdate or Update
//  FixedUpdate every fixed step (1/60 s of scaled time), before the physics simulation of that step
//  Update      every frame;  LateUpdate  every frame, after all updates and tweens
//  OnDisable   when it stops being enabled and active;  OnDestroy  once, when its object or it is destroyed
class Component : public RefTarget {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy of a running scene.
    bool isActiveAndEnabled() const { return _live; }

    // Designer-set fields, by their field names; used by scene and asset loading.
    virtual void Bind(FieldBinder& binder);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // A type that leaves a frame hook empty is noted the first time the engine calls it, and the engine's walks
    // skip that hook for the component from then on (three walks a frame over every live component add up in a
    // level). So an override must never call Component's own hook, which does nothing anyway.
    virtual void FixedUpdate() { _idleHooks |= kFixedUpdateHook; }
    virtual void Update() { _idleHooks |= kUpdateHook; }
    virtual void LateUpdate() { _idleHooks |= kLateUpdateHook; }
    virtual void OnDestroy() {}

    // Reports of the physics step, delivered after it (see the physics docs for which pairs report).
    virtual void OnTriggerEnter2D(Collider2D& other);
    virtual void OnTriggerExit2D(Collider2D& other);
    virtual void OnCollisionEnter2D(const Collision2D& collision);
    virtual void OnCollisionExit2D(const Collision2D& collision);

    // Scene injection calls a component's Construct once: every later request (the level's scope injecting a
    // whole object tree, then the level controller its objects) finds it done. MarkInjected returns whether
    // this was the first.
    bool injected() const { return _injected; }
    bool MarkInjected() { return !std::exchange(_injected, true); }

private:
    friend class GameObject;
    void MarkDestroyed() {
        _destroyed = true;
        EndLife();
    }

    friend class Engine;
    friend class Scene;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;           // OnEnable delivered and OnDisable not yet
    bool _destroyed = false;      // set with MarkDestroyed()
    bool _destroyQueued = false;  // in the engine's destroy queue
    bool _injected = false;
    static constexpr uint8_t kFixedUpdateHook = 1;
    static constexpr uint8_t kUpdateHook = 2;
    static constexpr uint8_t kLateUpdateHook = 4;
    uint8_t _idleHooks = 0;    // the frame hooks this component's type leaves empty, as far as seen
    int32_t _updateSlot = -1;  // index in the engine's update list while live
    int32_t _startSlot = -1;   // index in the engine's pending-start list while waiting for Start
};

}  // namespace engine
