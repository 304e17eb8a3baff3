#pragma once

#include <SDL_render.h>

#include <deque>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/data/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon through the places its object was during the last `_time` seconds (scaled time), narrowing from
// `_startWidth` at the object to `_endWidth` at the tail and fading from `_startColor` to `_endColor`.
class TrailRenderer : public Renderer {
public:
    void Bind(FieldBinder& binder) override;
    void LateUpdate() override;
    void Render(RenderContext& context) override;

    // Forgets the ribbon (after a teleport, say).
    void Clear() { _points.clear(); }
    bool emitting() const { return _emitting; }
    void SetEmitting(bool value) { _emitting = value; }
    size_t positionCount() const { return _points.size(); }

protected:
    void OnRendererEnable() override { _points.clear(); }

private:
    struct Point {
        glm::vec3 position;
        double time;
    };
    void DropOld(double now);

    float _time = 0.5f;
    float _startWidth = 0.3f;
    float _endWidth = 0.0f;
    Color _startColor = Color::White();
    Color _endColor{1, 1, 1, 0};
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    std::deque<Point> _points;  // oldest first
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
