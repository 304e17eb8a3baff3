/*
 * Runs each edge collider of a scene through EdgePolyline and turns what it finds into lines of
 * the report. The collider's points go to world units first, so every limit is compared with real
 * lengths, whatever the object's scale. Short edges and crossings are looked for on all colliders
 * that have an edge, sharp corners only on those that aren't triggers. A sharp corner must then
 * pass Covered and Roomy, which drop those whose inside is solid or too narrow. Lines caps the
 * output, and its Close has to follow each kind before the next kind is added.
 */
#include "EdgeColliderCheck.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "EdgePolyline.h"
#include "Report.h"
#include "SceneEntries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/MeshFilter.h"
#include "level/geometry/Spline2dToCollider.h"

namespace clamber {
namespace {

// How far into the inside of a turn a cover is looked for.
constexpr float kCoverProbe = 0.1f;

std::string At(glm::vec2 point) {
    return fmt::format("({:.2f}, {:.2f})", point.x, point.y);
}

// The offset is added before the transform, so the object's rotation and scale act on it as on the
// points.
std::vector<glm::vec2> WorldPoints(const engine::EdgeCollider2D& collider) {
    std::vector<glm::vec2> points;
    for (glm::vec2 local : collider.points()) {
        glm::vec3 world = collider.transform().TransformPoint(glm::vec3(local + collider.offset(), 0.0f));
        points.emplace_back(world.x, world.y);
    }
    return points;
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The three cross products tell on which side of each edge the point lies. Mixed signs mean
// outside, so either winding works, and a point on the border counts as inside. For (0.25, 0.25)
// in (0, 0), (1, 0), (0, 1) they are 0.25, 0.5 and 0.25: inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    float d1 = Cross(b - a, p - a);
    float d2 = Cross(c - b, p - b);
    float d3 = Cross(a - c, p - c);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// Prints at most kMaxLines of a kind, then how many more there were.
class Lines {
public:
    // Only references are kept, so the strings and the report must outlive this object.
    Lines(const std::string& file, const std::string& where, Report& report)
        : _file(file), _where(where), _report(report) {}
    void Add(const std::string& what) {
        // The count goes on past the cap, because Close works out the rest from it: 13 problems
        // print 10 lines and then "3 more".
        if (_count++ < EdgeColliderCheck::kMaxLines) {
            _report.Problem(_file, _where, what);
        }
    }
    void Close(const std::string& label, const std::string& kind) {
        if (_count > EdgeColliderCheck::kMaxLines) {
            _report.Say(_file, _where,
                        label + ": " + std::to_string(_count - EdgeColliderCheck::kMaxLines) + " more " + kind);
        }
        // Gives the next kind its own full allowance.
        _count = 0;
    }

private:
    const std::string& _file;
    const std::string& _where;
    Report& _report;
    size_t _count = 0;
};

// Whether the body fits into the inside of a corner: no edge of the same collider within a body's width straight
// ahead of it or 30° to either side.
bool Roomy(const EdgePolyline& polyline, const EdgePolyline::Corner& corner) {
    // Starts just off the surface: from the corner itself the rays would meet its own edges at
    // distance 0 and no corner would ever pass.
    glm::vec2 from = corner.at + corner.inward * 1e-3f;
    for (float degrees : {-30.0f, 0.0f, 30.0f}) {
        float angle = glm::radians(degrees);
        glm::vec2 direction(corner.inward.x * std::cos(angle) - corner.inward.y * std::sin(angle),
                            corner.inward.x * std::sin(angle) + corner.inward.y * std::cos(angle));
        // One blocked ray is enough. A single joint with an inside angle well under 60° fails on
        // its own long edges, since the rays 30° to either side run into them.
        if (polyline.RayDistance(from, direction) < EdgeColliderCheck::kBodyWidth) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool EdgeColliderCheck::Covered(const engine::GameObject& object, glm::vec2 point) {
    for (const engine::MeshFilter* filter : object.GetComponentsInChildren<engine::MeshFilter>(true)) {
        const engine::Mesh& mesh = filter->mesh();
        std::vector<glm::vec2> world;
        world.reserve(mesh.vertices.size());
        for (const glm::vec3& vertex : mesh.vertices) {
            glm::vec3 placed = filter->transform().TransformPoint(vertex);
            world.emplace_back(placed.x, placed.y);
        }
        // The bound leaves out an incomplete triple at the end of the index list.
        for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            auto index = [&](size_t k) { return static_cast<size_t>(mesh.triangles[i + k]); };
            // A triangle with an index beyond the vertices is skipped, not read.
            if (index(0) < world.size() && index(1) < world.size() && index(2) < world.size() &&
                InTriangle(point, world[index(0)], world[index(1)], world[index(2)])) {
                return true;
            }
        }
    }
    return false;
}

void EdgeColliderCheck::Check(const std::string& file, const engine::Scene& scene, Report& report) {
    for (const engine::EdgeCollider2D* collider : scene.FindObjectsOfType<engine::EdgeCollider2D>(true)) {
        // Without two points there is no edge to measure.
        if (collider->points().size() < 2) {
            continue;
        }
        const engine::GameObject& object = collider->gameObject();
        const std::string where = SceneEntries::PathOf(object);
        const std::string label = object.GetComponent<Spline2dToCollider>() != nullptr
                                      ? "EdgeCollider2D (made from its spline)"
                                      : "EdgeCollider2D";
        EdgePolyline polyline(WorldPoints(*collider));
        const std::vector<glm::vec2>& points = polyline.points();
        Lines lines(file, where, report);

        for (size_t edge : polyline.ShortEdges(kMinEdgeLength)) {
            lines.Add(fmt::format("{}: edge {} at {} is {:.4f} long, too short for the physics (at least {})", label,
                                  edge, At(points[edge]), glm::length(points[edge + 1] - points[edge]),
                                  kMinEdgeLength));
        }
        lines.Close(label, "edges too short");
        for (const EdgePolyline::Crossing& crossing : polyline.Crossings()) {
            lines.Add(fmt::format("{}: edges {} and {} {} at {}", label, crossing.first, crossing.second,
                                  crossing.foldsBack ? "fold back on each other" : "cross", At(crossing.at)));
        }
        lines.Close(label, "crossings");
        if (collider->isTrigger()) {
            continue;  // nothing runs along a trigger
        }
        for (const EdgePolyline::Corner& corner :
             polyline.SharpCorners(glm::radians(kMinCornerTurnDegrees), kMinRadius)) {
            // The probe lies a little inside the turn because the corner itself can be on the
            // border of the mesh, which InTriangle counts as inside.
            if (Covered(object, corner.at + corner.inward * kCoverProbe) || !Roomy(polyline, corner)) {
                continue;  // concave only from a side the body never runs on
            }
            // The exact comparison works because TightestPart stores a plain 0 for a single joint
            // and computes a radius only for two or more.
            std::string sharpness = corner.radius == 0
                                        ? fmt::format("turns {:.0f}° in one joint", glm::degrees(corner.turn))
                                        : fmt::format("is rounded to a radius of {:.2f}", corner.radius);
            lines.Add(
                fmt::format("{}: concave corner at {} {}; the body rides {} off the surface, round it to about {}",
                            label, At(corner.at), sharpness, kMinRadius, kAdvisedRadius));
        }
        lines.Close(label, "sharp corners");
    }
}

}  // namespace clamber
