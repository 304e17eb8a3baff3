/*
 * Records where the object has been and draws those places as a strip of triangles. LateUpdate
 * appends timestamped points to `_points` and drops expired ones from its front; Render reads that
 * queue, turns each point into two vertices, one on either side of the path, and hands the mesh to
 * the graphics device. Both take the time from Time::time(), so ages are measured on the clock
 * that stamped the points.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderGeometry.h"

namespace engine {
namespace {

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void TrailRenderer::Bind(FieldBinder& binder) {
    Renderer::Bind(binder);
    binder.Field("_time", _time);
    binder.Field("_startWidth", _startWidth);
    binder.Field("_endWidth", _endWidth);
    binder.Field("_startColor", _startColor);
    binder.Field("_endColor", _endColor);
    binder.Field("_minVertexDistance", _minVertexDistance);
    binder.Field("_emitting", _emitting);
}

void TrailRenderer::DropOld(double now) {
    // Oldest first, so the loop can stop at the first point still young enough.
    while (!_points.empty() && now - _points.front().time > _time) {
        _points.pop_front();
    }
}

void TrailRenderer::LateUpdate() {
    double now = Time::time();
    DropOld(now);
    // Expired points were dropped above, so a trail that stops emitting still shrinks away.
    if (!_emitting) {
        return;
    }
    glm::vec3 here = transform().position();
    if (_points.empty() || glm::distance(_points.back().position, here) >= _minVertexDistance) {
        _points.push_back({here, now});
    }
}

void TrailRenderer::Render(RenderContext& context) {
    if (_points.empty() || _time <= 0) {
        return;
    }
    double now = Time::time();
    // The head follows the object between recorded points, so the ribbon never lags behind it.
    std::vector<Point> path(_points.begin(), _points.end());
    if (_emitting) {
        path.push_back({transform().position(), now});
    }
    if (path.size() < 2) {
        return;
    }
    _vertices.clear();
    _indices.clear();
    for (size_t i = 0; i < path.size(); ++i) {
        glm::vec2 here = context.ToScreen(path[i].position);
        glm::vec2 before = context.ToScreen(path[i == 0 ? 0 : i - 1].position);
        glm::vec2 after = context.ToScreen(path[std::min(i + 1, path.size() - 1)].position);
        glm::vec2 along = after - before;
        float length = glm::length(along);
        // The direction turned by 90° and scaled to length 1. Neighbours that coincide on screen
        // give no direction to divide by, so a fixed one stands in.
        glm::vec2 side = length > 1e-4f ? glm::vec2(-along.y, along.x) / length : glm::vec2(0, 1);
        float age = std::clamp(static_cast<float>((now - path[i].time) / _time), 0.0f, 1.0f);
        float half = (_startWidth + (_endWidth - _startWidth) * age) * 0.5f * context.pixelsPerUnit;
        Color color = Lerp(_startColor, _endColor, age);
        _vertices.push_back(MakeVertex(here + side * half, color, {0, 0}));
        _vertices.push_back(MakeVertex(here - side * half, color, {0, 0}));
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, so this is the previous point's first: i = 1
            // gives triangles 0 1 2 and 1 3 2.
            int a = static_cast<int>(2 * i - 2);
            _indices.insert(_indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    context.device.DrawGeometry(nullptr, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                                static_cast<int>(_indices.size()));
}

}  // namespace engine
