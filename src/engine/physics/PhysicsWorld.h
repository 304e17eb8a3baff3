#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/TransformChangeStamp.h"
#include "engine/reactive/Subject.h"

class b2Body;
class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;

// The 2D physics of the running engine, over Box2D. Add it to the engine before scenes with colliders load
// (and before systems that read the step's results, such as traces). Each fixed step it moves colliders whose
// transforms changed, applies requested moves, simulates, writes bodies' poses back to their transforms and
// works out the step's trigger and collision reports, which it delivers in the reports phase.
// Box2D's own contacts only push dynamic bodies; reports come from our own overlap tests of every collider on
// a kinematic or dynamic body, so a kinematic body meets static triggers too.
class PhysicsWorld : public EngineSystem {
public:
    struct RayQuery {
        glm::vec2 origin;
        glm::vec2 direction;
        float distance;
        uint32_t layerMask;
    };
    // Sees every ray cast (benchmarks replay a controller's casts with it).
    class IRayCastObserver {
    public:
        virtual ~IRayCastObserver() = default;
        virtual void OnRayCast(const RayQuery& query) = 0;
    };

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld* Current() { return _current; }

    glm::vec2 gravity() const;
    void SetGravity(glm::vec2 value);

    // The closest non-trigger collider on `layerMask` along the ray. A ray that starts inside a solid shape
    // doesn't report that shape; a zero or broken direction or a non-positive length reports nothing.
    RaycastHit2D RayCast(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask);
    // A collider on `layerMask` (triggers included) whose shape holds the point, or nullptr.
    Collider2D* OverlapPoint(glm::vec2 point, uint32_t layerMask);
    // Moves colliders and bodies whose transforms changed. Queries and steps do it themselves.
    void SyncTransforms();

    // A collider is being destroyed (before its memory goes): whoever holds it lets go.
    IObservable<Collider2D*>& OnColliderDestroyed() { return _onColliderDestroyed; }
    void SetRayCastObserver(IRayCastObserver* observer) { _observer = observer; }

    size_t colliderCount() const { return _colliders.size(); }
    size_t bodyCount() const { return _bodies.size(); }
    // Whether the pair overlaps (or touches) as of the last step's reports.
    bool Touching(const Collider2D& a, const Collider2D& b) const { return _contacts.Touching(a, b); }

    void OnPhysicsStep() override;
    void OnPhysicsReports() override;
    void OnUpdate() override;
    void OnEndOfFrame() override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider, bool report = true);
    void Rebuild(Collider2D& collider);
    void SetSensor(Collider2D& collider);
    void NoteDestroyed(Collider2D& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void ApplySettings(Rigidbody2D& body);
    void ApplyMass(Rigidbody2D& body);

    Rigidbody2D* FindBodyFor(const Collider2D& collider) const;
    Affine2 ShapeToBody(const Collider2D& collider, const Rigidbody2D* body) const;
    void Attach(Collider2D& collider);
    void PlaceOnGround(Collider2D& collider);
    void RemoveFromGround(Collider2D& collider);
    void GiveOwnBody(Collider2D& collider);
    void Detach(Collider2D& collider);
    void CreateFixtures(Collider2D& collider);
    void DestroyFixtures(Collider2D& collider);
    void SyncCollider(Collider2D& collider);

    void ApplyMoveRequests(float dt);
    void FinishMoveRequests();
    void WriteBackPoses();
    // Gives a body's transform a pose without mistaking it for a teleport.
    void ShowPose(Rigidbody2D& body, const Pose2& pose);
    void ScanContacts();

    static inline PhysicsWorld* _current = nullptr;

    // Static colliders that don't move share a few ground bodies, each holding a bounded number of fixtures
    // (Box2D finds a fixture to destroy by walking its body's list).
    struct GroundChunk {
        b2Body* body;
        int32_t fixtures;
    };
    b2Body* GroundFor(size_t fixtures);
    void ReleaseGround(b2Body* body, size_t fixtures);

    std::unique_ptr<b2World> _world;
    std::vector<GroundChunk> _ground;
    std::vector<Collider2D*> _colliders;
    std::vector<Rigidbody2D*> _bodies;
    ContactTracker _contacts;
    TransformChangeStamp _stamp;
    bool _pendingSync = true;
    uint32_t _nextSerial = 1;
    Subject<Collider2D*> _onColliderDestroyed;
    IRayCastObserver* _observer = nullptr;
};

}  // namespace engine
