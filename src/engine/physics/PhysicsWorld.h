#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/BodyPoses.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/Box2dShapes.h"
#include "engine/physics/ColliderPlacement.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/DeferredMoves.h"
#include "engine/physics/GroundBodies.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/RecordTable.h"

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
//
// It keeps a record of every collider and body taking part, reached through the handle the component holds.
class PhysicsWorld : public EngineSystem {
public:
    using ColliderHandle = RecordHandle<ColliderRecord>;
    using BodyHandle = RecordHandle<BodyRecord>;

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

    // Current() throws GameError when no world exists; TryCurrent() is nullptr then.
    static PhysicsWorld& Current();
    static PhysicsWorld* TryCurrent() { return _current; }

    glm::vec2 gravity() const;
    void SetGravity(glm::vec2 value);

    // The closest non-trigger collider on `layerMask` along the ray. A ray that starts inside a solid shape
    // doesn't report that shape; a zero or broken direction or a non-positive length reports nothing.
    RaycastHit2D RayCast(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask);
    // A collider on `layerMask` (triggers included) whose shape holds the point, or nullptr.
    Collider2D* OverlapPoint(glm::vec2 point, uint32_t layerMask);
    // Moves colliders and bodies whose transforms changed. Queries and steps do it themselves. Static colliders
    // that keep moving are moved in Box2D only once something looks near them: `Settle` moves one now.
    void SyncTransforms();
    void Settle(ColliderRecord& record);

    void SetRayCastObserver(IRayCastObserver* observer) { _observer = observer; }

    size_t colliderCount() const { return _colliders.size(); }
    size_t bodyCount() const { return _bodies.size(); }
    // The static bodies shared by static colliders.
    size_t groundBodyCount() const { return _ground.bodyCount(); }
    // Whether the pair overlaps (or touches) as of the last step's reports.
    bool Touching(const Collider2D& a, const Collider2D& b) const;

    void OnPhysicsStep() override;
    void OnPhysicsReports() override;
    void OnUpdate() override;
    void OnEndOfFrame() override;

    // ---- the records, for the components they belong to ----

    // `pairSerial` orders the collider's contact pairs; 0 asks for a new one, which the collider keeps.
    ColliderHandle AddCollider(Collider2D& collider, uint32_t& pairSerial);
    // Out of the world; with `reportExits` every side that heard it enter hears it leave, now. Without (a collider
    // torn down while still in), its pairs drop out silently once it is gone.
    void RemoveCollider(ColliderHandle handle, bool reportExits);
    void RebuildCollider(ColliderHandle handle);
    ColliderRecord* Find(ColliderHandle handle) const { return _colliders.Find(handle); }

    BodyHandle AddBody(Rigidbody2D& body, glm::vec2 velocity, float angularVelocity);
    // Colliders on the body's object and below it that were static (or on a body further up) go over to it.
    // Called once the body holds its handle: that is how a collider finds its body.
    void GatherColliders(BodyHandle handle);
    void RemoveBody(BodyHandle handle);
    void ApplySettings(BodyHandle handle);
    void ApplyMass(BodyHandle handle);
    BodyRecord* Find(BodyHandle handle) const { return _bodies.Find(handle); }
    void FollowTransform(BodyRecord& record) { _poses.FollowTransform(record); }
    void Teleport(BodyRecord& record, const Pose2& pose) { _poses.Teleport(record, pose); }

private:
    void ScanContacts();
    bool HasDynamicBodies() const;

    static inline PhysicsWorld* _current = nullptr;
    static inline uint32_t _nextId = 1;
    static inline uint32_t _nextPairSerial = 1;  // for every world, so a serial a collider keeps stays unique

    std::unique_ptr<b2World> _world;
    uint32_t _id;
    Box2dShapes _shapes;
    GroundBodies _ground;
    RecordTable<ColliderRecord> _colliders;
    RecordTable<BodyRecord> _bodies;
    DeferredMoves _deferred;
    ColliderPlacement _placement;
    BodyPoses _poses;
    ContactTracker _contacts;
    IRayCastObserver* _observer = nullptr;
};

}  // namespace engine
