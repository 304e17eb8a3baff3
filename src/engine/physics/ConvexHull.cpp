#include "engine/physics/ConvexHull.h"

#include <box2d/b2_common.h>

#include <cmath>

namespace engine {
namespace {

static_assert(ConvexHull::kMaxCorners == b2_maxPolygonVertices);

// Box2D merges polygon corners closer than this; a shape must keep three apart to exist.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinimumArea = 1e-6f;

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float DistanceSquared(glm::vec2 a, glm::vec2 b) {
    glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

ConvexHull ConvexHull::Of(std::span<const glm::vec2> points) {
    if (points.size() > kMaxCorners) {
        return {};
    }
    glm::vec2 welded[kMaxCorners];
    int32_t count = 0;
    for (glm::vec2 point : points) {
        if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
            return {};
        }
        bool unique = true;
        for (int32_t j = 0; j < count && unique; ++j) {
            unique = DistanceSquared(point, welded[j]) >= kWeldDistance * kWeldDistance;
        }
        if (unique) {
            welded[count++] = point;
        }
    }
    if (count < 3) {
        return {};
    }
    // By x, then y: at most eight corners, so an insertion sort.
    for (int32_t i = 1; i < count; ++i) {
        glm::vec2 v = welded[i];
        int32_t j = i;
        for (; j > 0 && (v.x < welded[j - 1].x || (v.x == welded[j - 1].x && v.y < welded[j - 1].y)); --j) {
            welded[j] = welded[j - 1];
        }
        welded[j] = v;
    }
    // Andrew's monotone chain: the lower hull left to right, then the upper one back.
    glm::vec2 chain[2 * kMaxCorners];
    int32_t k = 0;
    for (int32_t i = 0; i < count; ++i) {
        while (k >= 2 && Cross(chain[k - 2], chain[k - 1], welded[i]) <= 0.0f) {
            --k;
        }
        chain[k++] = welded[i];
    }
    for (int32_t i = count - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && Cross(chain[k - 2], chain[k - 1], welded[i]) <= 0.0f) {
            --k;
        }
        chain[k++] = welded[i];
    }
    int32_t corners = k - 1;  // the chain ends where it began
    if (corners < 3) {
        return {};
    }
    ConvexHull hull;
    float twiceArea = 0.0f;
    for (int32_t i = 0; i < corners; ++i) {
        glm::vec2 a = chain[i];
        glm::vec2 b = chain[(i + 1) % corners];
        twiceArea += a.x * b.y - a.y * b.x;
        hull.corners[static_cast<size_t>(i)] = a;
    }
    if (!(twiceArea * 0.5f > kMinimumArea)) {
        return {};
    }
    hull.count = corners;
    return hull;
}

}  // namespace engine
