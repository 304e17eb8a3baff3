#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RecordHandle.h"
#include "engine/physics/ShapeSink.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"

namespace engine {

class Rigidbody2D;
struct ColliderRecord;

// A shape of an object in the physics world. It belongs to the nearest Rigidbody2D on its object or above it;
// without one it is static. It takes its object's layer and follows its object's transform.
//
// Reports (delivered after the physics step, or at once when a collider stops taking part):
// trigger enter/exit for overlapping pairs of which at least one is a trigger, collision enter/exit for touching
// solid pairs; never for two static colliders. Each report reaches the collider's event streams and every
// component of its object (and of its body's object, if that is another one).
//
// While it takes part, the physics world keeps a record of it (its body, its fixtures), found by `handle()`.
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
    Rigidbody2D* attachedRigidbody() const;
    // Whether it takes part in the physics world now (enabled on an active object of a running scene).
    bool isRegistered() const { return Record() != nullptr; }
    RecordHandle<ColliderRecord> handle() const { return _handle; }

    // Whether the world point lies inside one of its shapes (edges have no inside).
    bool OverlapPoint(glm::vec2 point) const;

    IObservable<Collider2D*>& OnTriggerEnter() { return _onTriggerEnter; }
    IObservable<Collider2D*>& OnTriggerExit() { return _onTriggerExit; }
    IObservable<Collision2D>& OnCollisionEnter() { return _onCollisionEnter; }
    IObservable<Collision2D>& OnCollisionExit() { return _onCollisionExit; }
    // The physics world's reports arrive here: the collider's stream hears one first, then every component of
    // its object (and of its body's object, if that is another one). A receiver that throws is logged and
    // costs the others nothing.
    void ReportTrigger(bool enter, Collider2D& other);
    void ReportCollision(bool enter, const Collision2D& collision);

    // Its shapes: local points (offset included) mapped through `toBody` into the body's frame.
    virtual void BuildShapes(const Affine2& toBody, ShapeSink& sink) const = 0;

    void Bind(FieldBinder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // A subclass calls this when its shape's parameters change at run time.
    void ShapeChanged();

private:
    ColliderRecord* Record() const;

    bool _isTrigger = false;
    glm::vec2 _offset{0.0f};
    float _friction = 0.4f;
    float _bounciness = 0.0f;
    float _density = 1.0f;

    RecordHandle<ColliderRecord> _handle;
    uint32_t _pairSerial = 0;  // its place in the order of contact pairs; kept while it is out of the world

    Subject<Collider2D*> _onTriggerEnter;
    Subject<Collider2D*> _onTriggerExit;
    Subject<Collision2D> _onCollisionEnter;
    Subject<Collision2D> _onCollisionExit;
};

}  // namespace engine
