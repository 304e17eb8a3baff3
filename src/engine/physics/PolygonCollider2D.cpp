/*
 * Turns an outline into convex pieces for the shape sink. BuildShapes adds the offset and puts the
 * corners in counter-clockwise order, which the convexity test and the triangle cutting both rely
 * on. All of that happens in the local frame; `toBody` is applied last, to the corners handed
 * over.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <array>

#include "engine/data/FieldBinder.h"

namespace engine {
namespace {

constexpr size_t kMaxConvexCorners = 8;

// Positive when the way from o through a to b turns left: (0, 0), (1, 0), (1, 1) gives 1. Zero
// means the three are in line.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The shoelace sum, positive for counter-clockwise corners: each side of the default square adds
// 0.5, so the area is 1.
float SignedArea(const std::vector<glm::vec2>& points) {
    float twice = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec2& a = points[i];
        const glm::vec2& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

bool IsConvex(const std::vector<glm::vec2>& ccw) {
    for (size_t i = 0; i < ccw.size(); ++i) {
        // Corners in a straight line give 0 and still count as convex.
        if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) < 0.0f) {
            return false;
        }
    }
    return true;
}

bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Points on the border count as inside.
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon. A broken (self-crossing) outline yields what could be cut.
template <class Emit>
void Triangulate(std::vector<glm::vec2> ring, Emit&& emit) {
    while (ring.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < ring.size() && !clipped; ++i) {
            size_t prev = (i + ring.size() - 1) % ring.size();
            size_t next = (i + 1) % ring.size();
            // An inward or flat corner can't be an ear.
            if (Cross(ring[prev], ring[i], ring[next]) <= 0.0f) {
                continue;
            }
            bool empty = true;
            for (size_t j = 0; j < ring.size() && empty; ++j) {
                // Points at the same place as an ear's corner are skipped too: they lie on its
                // border and would block it.
                if (j != prev && j != i && j != next && ring[j] != ring[prev] && ring[j] != ring[i] &&
                    ring[j] != ring[next]) {
                    empty = !InsideTriangle(ring[j], ring[prev], ring[i], ring[next]);
                }
            }
            if (empty) {
                emit(ring[prev], ring[i], ring[next]);
                // Each pass cuts one corner, so five corners give two ears and a last triangle.
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
            }
        }
        // No ear was found, so another pass would loop forever. Triangles already emitted stay.
        if (!clipped) {
            return;
        }
    }
    if (ring.size() == 3) {
        emit(ring[0], ring[1], ring[2]);
    }
}

}  // namespace

PolygonCollider2D::PolygonCollider2D() : _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::Bind(FieldBinder& binder) {
    Collider2D::Bind(binder);
    binder.Field("_points", _points);
}

void PolygonCollider2D::BuildShapes(const Affine2& toBody, ShapeSink& sink) const {
    if (_points.size() < 3) {
        return;
    }
    std::vector<glm::vec2> ring;
    ring.reserve(_points.size());
    for (const glm::vec2& point : _points) {
        ring.push_back(point + offset());
    }
    if (SignedArea(ring) < 0.0f) {
        std::reverse(ring.begin(), ring.end());
    }
    if (ring.size() <= kMaxConvexCorners && IsConvex(ring)) {
        for (glm::vec2& corner : ring) {
            corner = toBody.Apply(corner);
        }
        sink.AddPolygon(ring);
        return;
    }
    Triangulate(std::move(ring), [&](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        std::array<glm::vec2, 3> triangle{toBody.Apply(a), toBody.Apply(b), toBody.Apply(c)};
        sink.AddPolygon(triangle);
    });
}

}  // namespace engine
