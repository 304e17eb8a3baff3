#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ShapeSink.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A shape of an object in the physics world. It belongs to the nearest Rigidbody2D on its object or above it;
// without one it is static. It takes its object's layer and follows its object's transform.
//
// Reports (delivered after the physics step, or at once when a collider stops taking part):
// trigger enter/exit for overlapping pairs of which at least one is a trigger, collision enter/exit for touching
// solid pairs; never for two static colliders. Each report reaches the collider's event streams and every
// component of its object (and of its body's object, if that is another one).
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool value);
    glm::vec2 offset() const { return _offset; }
    void SetOffset(glm::vec2 value);
    float friction() const { return _friction; }
    float bounciness() const { return _bounciness; }
    float density() const { return _density; }

    // The body it belongs to, or nullptr when static.
    Rigidbody2D* attachedRigidbody() const { return _attachedRigidbody; }
    // Whether it takes part in the physics world now (enabled on an active object of a running scene).
    bool isRegistered() const { return _world != nullptr; }

    // Whether the world point lies inside one of its shapes (edges have no inside).
    bool OverlapPoint(glm::vec2 point) const;

    IObservable<Collider2D*>& OnTriggerEnter() { return _onTriggerEnter; }
    IObservable<Collider2D*>& OnTriggerExit() { return _onTriggerExit; }
    IObservable<Collision2D>& OnCollisionEnter() { return _onCollisionEnter; }
    IObservable<Collision2D>& OnCollisionExit() { return _onCollisionExit; }

    void Bind(FieldBinder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Its shapes: local points (offset included) mapped through `toBody` into the body's frame.
    virtual void BuildShapes(const Affine2& toBody, ShapeSink& sink) const = 0;
    // A subclass calls this when its shape's parameters change at run time.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    bool _isTrigger = false;
    glm::vec2 _offset{0.0f};
    float _friction = 0.4f;
    float _bounciness = 0.0f;
    float _density = 1.0f;

    // Where its fixtures live. Static colliders share the world's ground body (Box2D's step walks every body,
    // so thousands of scenery bodies would cost every step); one that keeps moving gets a body of its own.
    enum class Placement : uint8_t { None, Ground, OwnBody, Rigidbody };

    PhysicsWorld* _world = nullptr;
    Rigidbody2D* _attachedRigidbody = nullptr;
    b2Body* _body = nullptr;
    Placement _placement = Placement::None;
    uint8_t _groundMoves = 0;  // transform changes while on the ground body
    std::vector<b2Fixture*> _fixtures;
    Affine2 _toBody;
    uint64_t _syncedVersion = 0;
    uint32_t _serial = 0;  // identity of the collider in contact pairs
    int32_t _index = -1;   // slot in the world's list

    Subject<Collider2D*> _onTriggerEnter;
    Subject<Collider2D*> _onTriggerExit;
    Subject<Collision2D> _onCollisionEnter;
    Subject<Collision2D> _onCollisionExit;
};

}  // namespace engine
