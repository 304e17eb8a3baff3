/*
 * Draws the mesh of the MeshFilter on the same object, keeping its screen-space vertices between
 * frames. Render first calls Refresh, which checks a new mesh version, rebuilds the vertices if an
 * input to them changed, and tells whether there is something to draw. Render then hands the
 * stored vertices and indices to the device.
 */
#include "engine/render/MeshRenderer.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderGeometry.h"

namespace engine {

void MeshRenderer::Bind(FieldBinder& binder) {
    Renderer::Bind(binder);
    binder.Field("_texture", _texture);
    binder.Field("_color", _color);
    binder.Field("_hue", _hue);
}

bool MeshRenderer::Refresh(const MeshFilter& filter, const RenderContext& context) {
    const Mesh& mesh = filter.mesh();
    // A broken mesh is logged once per version, not on every frame: _broken keeps the verdict
    // until the filter's version changes.
    if (filter.version() != _meshVersion) {
        _meshVersion = filter.version();
        const char* problem = mesh.Problem();
        _broken = problem[0] != '\0';
        if (_broken) {
            Log::Error("{}: MeshRenderer: {}", gameObject().name(), problem);
        }
        _indices.assign(mesh.triangles.begin(), mesh.triangles.end());
        _meshChanged = true;
    }
    if (_broken) {
        return false;
    }
    // Whatever the baked vertices depend on must be compared here and stored below, or they go
    // stale. Texture and hue are left out because Render passes them at draw time.
    bool moved = _meshChanged || transform().version() != _transformVersion || context.eye != _eye ||
                 context.pixelsPerUnit != _pixelsPerUnit || context.screen != _screen || _color != _bakedColor;
    if (!moved) {
        return _visible;
    }
    _meshChanged = false;
    _transformVersion = transform().version();
    _eye = context.eye;
    _pixelsPerUnit = context.pixelsPerUnit;
    _screen = context.screen;
    _bakedColor = _color;
    const glm::mat4& world = transform().localToWorldMatrix();
    _vertices.resize(mesh.vertices.size());
    glm::vec2 low(0.0f);
    glm::vec2 high(0.0f);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        glm::vec2 pixel = context.ToScreen(glm::vec3(world * glm::vec4(mesh.vertices[i], 1.0f)));
        Color c = mesh.colors.empty() ? Color::White() : mesh.colors[i];
        c = {c.r * _color.r, c.g * _color.g, c.b * _color.b, c.a * _color.a};
        _vertices[i] = MakeVertex(pixel, c, mesh.uv.empty() ? glm::vec2(0.0f) : mesh.uv[i]);
        // The first vertex seeds both corners, so the origin doesn't stretch the box: pixels (10,
        // 20) and (110, 70) give an extent of (100, 50).
        low = i == 0 ? pixel : glm::min(low, pixel);
        high = i == 0 ? pixel : glm::max(high, pixel);
    }
    _extent = high - low;
    glm::vec2 box[2] = {low, high};
    // An empty mesh gets past Problem, so it is ruled out here.
    _visible = !mesh.vertices.empty() && OnScreen(box, 2, context.screen);
    return _visible;
}

void MeshRenderer::Render(RenderContext& context) {
    const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
    if (filter == nullptr || _color.a <= 0 || !Refresh(*filter, context)) {
        return;
    }
    SDL_Texture* texture = _texture != nullptr ? context.device.ImageTexture(*_texture, _extent) : nullptr;
    context.device.DrawGeometry(texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                                static_cast<int>(_indices.size()), _hue);
}

}  // namespace engine
