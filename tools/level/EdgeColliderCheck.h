#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace clamber {

class Report;

// The edge colliders of a started level, those made from splines included, as the physics holds them (in world
// units): no edge shorter than the physics can handle, no two edges that cross or fold back on each other, and no
// concave corner sharper than the movement follows.
//
// The movement takes the body round concave corners rounded to a radius of about 0.7 (docs/movement.md). A corner
// is measured where it is tightest: over the fewest joints that turn it by 30°, the length of their edges over
// their turn (a single joint turning by 30° or more has no rounding at all). It is reported when that radius is
// below the player's ground offset of 0.5: the body rides that far off the surface, so round a tighter corner it
// can't keep its distance. The lab's corners, built to the advice with 15° joints, measure 0.53 at their tightest.
// Both sides of an edge can be run along, so a corner counts as concave from the side its turn encloses, and
// only when the body could stand there: that side must be open (not covered by a mesh of the collider's object
// or its children, as an EdgeSurfaceMesh band or a spline's generated mesh covers its solid side), and wide enough
// for the body (the edge itself leaves a body's width of room ahead and to either side).
class EdgeColliderCheck {
public:
    static constexpr float kMinEdgeLength = 0.005f;  // Box2D's linear slop: shorter edges have no reliable normal
    static constexpr float kAdvisedRadius = 0.7f;
    static constexpr float kMinRadius = 0.5f;  // the player's _groundOffset
    static constexpr float kMinCornerTurnDegrees = 30.0f;
    static constexpr float kBodyWidth = 1.0f;  // twice the ground offset
    // Lines of one kind per collider; a badly broken one would bury everything else.
    static constexpr size_t kMaxLines = 10;

    static void Check(const std::string& file, const engine::Scene& scene, Report& report);

    // Whether a world point lies inside a triangle of a mesh on `object` or below it.
    static bool Covered(const engine::GameObject& object, glm::vec2 point);
};

}  // namespace clamber
