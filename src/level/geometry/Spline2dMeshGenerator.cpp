/*
 * Samples a spline into a polyline, sweeps a closed outline along it and hands the renderer a
 * coloured triangle mesh. Rebuild drives the work: Generate asks Polyline for the points, lays
 * rings of vertices and joins them into quads, then Colored turns normals into colours and Drawn
 * sorts the triangles by depth. Awake finds the spline and builds the first mesh; later rebuilds
 * come from two subscriptions, one to the form and one to the spline. The uncoloured result stays
 * in `_generated`.
 */
#include "level/geometry/Spline2dMeshGenerator.h"

#include <algorithm>
#include <numeric>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "level/geometry/ASpline2dMeshForm.h"
#include "level/geometry/BezierHelp.h"
#include "level/geometry/Spline2dController.h"
#include "level/geometry/SurfaceShading.h"

namespace clamber {
namespace {

// Gives an exact zero vector for a length of 1e-5 or less, so coinciding points cause no division
// by zero and callers can compare the result with zero.
glm::vec2 Normalize(glm::vec2 v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec2(0.0f);
}

// The turn of a ring travelling along `direction`: the outline's x axis goes to +z, its y axis to the in-plane
// perpendicular on the right of the travel direction. No direction (a ring between two coinciding points or at a
// hairpin) leaves the outline unturned, in the plane.
struct RingRotation {
    explicit RingRotation(glm::vec2 direction) {
        glm::vec2 d = Normalize(direction);
        if (d != glm::vec2(0.0f)) {
            // With the travel direction these two make an orthonormal frame, so lengths are kept
            // and normals need no second normalising. Travelling along (1, 0), up is (0, -1, 0)
            // and the outline point (2, 3) lands at (0, -3, 2).
            right = {0, 0, 1};
            up = {d.y, -d.x, 0};
        }
    }
    glm::vec3 operator*(glm::vec2 local) const { return local.x * right + local.y * up; }

    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
};

// Closes an outline (or its normals) by repeating its first point at the end.
std::vector<glm::vec2> Closed(const std::vector<glm::vec2>& open) {
    std::vector<glm::vec2> closed = open;
    closed.push_back(open.front());
    return closed;
}

}  // namespace

void Spline2dMeshGenerator::Bind(engine::FieldBinder& binder) {
    binder.Field("_meshForm", _meshForm);
    binder.Field("_meshRenderer", _meshRenderer);
    binder.Field("_meshFilter", _meshFilter);
    if (binder.BeginField("_pointsPerSegment")) {
        engine::BindValue(binder, _pointsPerSegment);
        if (binder.loading() && _pointsPerSegment > kMaxPointsPerSegment) {
            binder.Fail("at most " + std::to_string(kMaxPointsPerSegment) + ", found " +
                        std::to_string(_pointsPerSegment));
        }
        binder.EndField();
    }
    binder.Field("_scale", _scale);
    binder.Field("_rescaleUV", _rescaleUV);
    binder.Field("_mirror", _mirror);
    binder.Field("_reverseUv", _reverseUv);
    binder.Field("_useRandomShift", _useRandomShift);
    binder.Field("_verticalShift", _verticalShift);
    binder.Field("_horizontalShift", _horizontalShift);
    binder.Field("_expandLastPoints", _expandLastPoints);
    binder.Field("_mode", _mode);
    binder.Field("_fromStartLength", _fromStartLength);
    binder.Field("_fromEndLength", _fromEndLength);
    binder.Field("_lightColor", _lightColor);
    binder.Field("_shadeColor", _shadeColor);
    binder.Field("_shading", _shading);
    if (binder.loading()) {
        // As authoring raises it: two points a segment would sample nothing between the anchors.
        _pointsPerSegment = std::max(3, _pointsPerSegment);
    }
}

void Spline2dMeshGenerator::Awake() {
    // Levels store the spline and these settings, not the mesh: it is made here, before anything is drawn.
    _spline2dController = gameObject().GetComponent<Spline2dController>();
    // This subscription lasts until OnDestroy, while the spline is followed only between OnEnable
    // and OnDisable, so a change of the form rebuilds the mesh even while the component is
    // disabled.
    SubscribeToForm();
    Rebuild();
}

void Spline2dMeshGenerator::OnEnable() {
    _spline2dController = gameObject().GetComponent<Spline2dController>();
    _splineUpdates.Follow(_spline2dController, [this] { Rebuild(); });
}

void Spline2dMeshGenerator::OnDisable() {
    _splineUpdates.Stop();
}

void Spline2dMeshGenerator::OnDestroy() {
    // The form is a shared asset that outlives this component.
    _subscription.Dispose();
}

void Spline2dMeshGenerator::SubscribeToForm() {
    _subscription.Dispose();
    if (_meshForm != nullptr) {
        _subscription = _meshForm->OnUpdated().Subscribe([this](const engine::Unit&) { Rebuild(); });
    }
}

void Spline2dMeshGenerator::Rebuild() {
    if (_meshRenderer == nullptr || _meshForm == nullptr || _spline2dController == nullptr) {
        return;
    }
    engine::MeshFilter* filter =
        _meshFilter != nullptr ? _meshFilter : _meshRenderer->gameObject().GetComponent<engine::MeshFilter>();
    if (filter == nullptr) {
        throw engine::GameError("Spline2dMeshGenerator " + gameObject().name() + " has a renderer but no mesh filter");
    }
    if (std::string problem = _spline2dController->Problem(); !problem.empty()) {
        throw engine::GameError("Spline2dMeshGenerator " + gameObject().name() + ": " + problem);
    }
    // If Generate throws, this assignment doesn't happen, so the previous mesh stays both here and
    // in the filter.
    _generated = Generate(_spline2dController->Points(), *_meshForm);
    filter->SetMesh(_shading != nullptr ? Colored(_generated, *_shading)
                                        : Colored(_generated, _lightColor, _shadeColor));
}

std::vector<glm::vec2> Spline2dMeshGenerator::Polyline(std::span<const Spline2dPoint> points) const {
    std::vector<glm::vec2> p = BezierHelp::CreateCurve(points, _pointsPerSegment);
    const size_t last = p.size() - 1;
    // The ends move outwards along their own segments. With an expansion of 1, a straight run from
    // (0, 0) to (10, 0) becomes (-1, 0) to (11, 0).
    p[0] += Normalize(p[0] - p[1]) * _expandLastPoints;
    p[last] += Normalize(p[last] - p[last - 1]) * _expandLastPoints;
    // Both special modes replace the curve with one straight piece measured from the already
    // expanded end. In that example a length of 3 gives (-1, 0) to (2, 0) from the start, or (8,
    // 0) to (11, 0) from the end; the order of travel stays the same.
    if (_mode == SpecialMode::FromStart) {
        p = {p[0], p[0] + Normalize(p[1] - p[0]) * _fromStartLength};
    } else if (_mode == SpecialMode::FromEnd) {
        p = {p[last] + Normalize(p[last - 1] - p[last]) * _fromEndLength, p[last]};
    }
    // Reversing comes last, so the modes above still mean the spline's own start and end. It turns
    // the travel direction round, which swaps the side the outline's y axis points to and starts V
    // at the other end.
    if (_mirror) {
        std::reverse(p.begin(), p.end());
    }
    return p;
}

Spline2dMesh Spline2dMeshGenerator::Generate(std::span<const Spline2dPoint> points, ASpline2dMeshForm& form) const {
    if (points.size() < 2) {
        throw engine::GameError("Spline2dMeshGenerator: a spline needs at least 2 points, found " +
                                std::to_string(points.size()));
    }
    const std::vector<glm::vec2>& openOutline = form.GetForm();
    const std::vector<glm::vec2>& openNormals = form.GetNormals();
    if (openOutline.empty() || openOutline.size() != openNormals.size()) {
        throw engine::GameError("Spline2dMeshGenerator: a form needs one normal for each of its points, has " +
                                std::to_string(openNormals.size()) + " for " + std::to_string(openOutline.size()));
    }
    const std::vector<glm::vec2> outline = Closed(openOutline);
    const std::vector<glm::vec2> outlineNormals = Closed(openNormals);
    const size_t f = outline.size();
    const std::vector<glm::vec2> p = Polyline(points);
    const size_t n = p.size();

    Spline2dMesh mesh;
    // One ring for the first point and two for each later one give 2n - 1. A square outline closes
    // to f = 5, so with n = 3 there are 25 vertices and 60 index slots, 48 of them filled below.
    const size_t vertexCount = f * (2 * n - 1);
    mesh.vertices.resize(vertexCount);
    mesh.normals.resize(vertexCount);
    mesh.uv.resize(vertexCount);
    mesh.triangles.resize(6 * f * (n - 1), 0);

    // U runs around the outline by its own (unscaled) length.
    std::vector<float> u(f, 0.0f);
    for (size_t i = 1; i < f; ++i) {
        u[i] = u[i - 1] + glm::length(outline[i] - outline[i - 1]);
    }
    // Dividing by the total makes U run from 0 to 1 whatever the outline's size: a square of side
    // 2 has 0, 2, 4, 6, 8, which become 0, 0.25, 0.5, 0.75, 1. An outline of no length stays at 0.
    if (!_rescaleUV && f > 1 && u[f - 1] > 0.0f) {
        const float total = u[f - 1];
        for (size_t i = 1; i < f; ++i) {
            u[i] /= total;
        }
    }

    auto placeForm = [&](size_t start, const RingRotation& rotation, glm::vec2 position, float v) {
        const glm::vec3 origin(position, 0.0f);
        for (size_t i = 0; i + 1 < f; ++i) {
            glm::vec2 local = outline[i] * _scale;
            if (_useRandomShift) {
                local.x *= _horizontalShift.Randomized();
                local.y *= _verticalShift.Randomized();
            }
            mesh.vertices[start + i] = origin + rotation * local;
            mesh.normals[start + i] = rotation * outlineNormals[i];
            mesh.uv[start + i] = {u[i], v};
        }
        // The closing vertex copies the first instead of drawing its own random shift, which would
        // open the seam. It needs a slot of its own because its U is the full way round rather
        // than 0.
        mesh.vertices[start + f - 1] = mesh.vertices[start];
        mesh.normals[start + f - 1] = mesh.normals[start];
        mesh.uv[start + f - 1] = {u[f - 1], v};
    };

    placeForm(0, RingRotation(p[1] - p[0]), p[0], 0.0f);
    float length = 0.0f;
    for (size_t t = 1; t < n; ++t) {
        glm::vec2 a = p[t] - p[t - 1];
        length += glm::length(a);
        glm::vec2 d = Normalize(a);
        // A right-angle bend from (1, 0) to (0, 1) gets a ring facing about (0.71, 0.71). The last
        // point has no next segment and keeps its own direction.
        if (t < n - 1) {
            // Inner rings bisect the directions of the segments that meet there.
            d = Normalize(d + Normalize(p[t + 1] - p[t]));
        }
        // Ring 2t - 1 ends the segment before point t and ring 2t starts the one after. The second
        // is copied rather than placed again, as new random shifts would tear the two segments
        // apart. The copy made for the last point fills the array's final ring, which no triangle
        // refers to.
        const size_t ring = 2 * t - 1;
        placeForm(ring * f, RingRotation(d), p[t], length);
        // Every inner point has two rings, the end of one segment and the start of the next.
        std::copy_n(mesh.vertices.begin() + static_cast<ptrdiff_t>(ring * f), f,
                    mesh.vertices.begin() + static_cast<ptrdiff_t>((ring + 1) * f));
        std::copy_n(mesh.normals.begin() + static_cast<ptrdiff_t>(ring * f), f,
                    mesh.normals.begin() + static_cast<ptrdiff_t>((ring + 1) * f));
        std::copy_n(mesh.uv.begin() + static_cast<ptrdiff_t>(ring * f), f,
                    mesh.uv.begin() + static_cast<ptrdiff_t>((ring + 1) * f));
    }

    for (size_t j = 0; j + 1 < n; ++j) {
        // Each segment has room for F quads but fills F - 1: the block's last six indices stay 0.
        for (size_t l = 0; l + 1 < f; ++l) {
            // Segment j joins rings 2j and 2j + 1. With f = 5, j = 1 and l = 0, a is 10, b is 15,
            // and the quad 10, 11, 15, 15, 11, 16 goes to slot 30.
            const auto a = static_cast<int32_t>(2 * j * f + l);
            const auto b = static_cast<int32_t>((2 * j + 1) * f + l);
            const size_t at = 6 * (j * f + l);
            const int32_t quad[6] = {a, a + 1, b, b, a + 1, b + 1};
            std::copy(std::begin(quad), std::end(quad), mesh.triangles.begin() + static_cast<ptrdiff_t>(at));
        }
    }

    // By now `length` is that of the whole polyline, so V runs from it down to 0.
    if (_reverseUv) {
        for (glm::vec2& uv : mesh.uv) {
            uv.y = length - uv.y;
        }
    }
    return mesh;
}

engine::Mesh Spline2dMeshGenerator::Colored(const Spline2dMesh& mesh, engine::Color light, engine::Color shade) {
    std::vector<engine::Color> colors;
    colors.reserve(mesh.normals.size());
    for (glm::vec3 normal : mesh.normals) {
        // A normal with y = 1 gets `light`, y = -1 gets `shade`, and a level or zero normal the
        // midpoint; the clamp covers normals longer than 1.
        const float up = std::clamp(0.5f + 0.5f * normal.y, 0.0f, 1.0f);
        colors.push_back({shade.r + (light.r - shade.r) * up, shade.g + (light.g - shade.g) * up,
                          shade.b + (light.b - shade.b) * up, shade.a + (light.a - shade.a) * up});
    }
    return Drawn(mesh, std::move(colors));
}

engine::Mesh Spline2dMeshGenerator::Colored(const Spline2dMesh& mesh, const SurfaceShading& shading) {
    std::vector<engine::Color> colors;
    colors.reserve(mesh.normals.size());
    for (glm::vec3 normal : mesh.normals) {
        colors.push_back(shading.Shade(normal));
    }
    return Drawn(mesh, std::move(colors));
}

engine::Mesh Spline2dMeshGenerator::Drawn(const Spline2dMesh& mesh, std::vector<engine::Color> colors) {
    engine::Mesh drawn;
    drawn.vertices = mesh.vertices;
    drawn.uv = mesh.uv;
    drawn.colors = std::move(colors);
    // The renderer draws only x and y, in triangle order: far sides first, so the near ones cover them. The
    // unused index slots make empty triangles, which are left out.
    struct Triangle {
        int32_t a, b, c;
        float depth;
    };
    std::vector<Triangle> triangles;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (a == b || b == c || a == c) {
            continue;
        }
        const auto z = [&](int32_t k) { return mesh.vertices[static_cast<size_t>(k)].z; };
        triangles.push_back({a, b, c, z(a) + z(b) + z(c)});
    }
    // A stable sort keeps triangles of equal depth in the order of the sweep.
    std::stable_sort(triangles.begin(), triangles.end(),
                     [](const Triangle& x, const Triangle& y) { return x.depth > y.depth; });
    drawn.triangles.reserve(triangles.size() * 3);
    for (const Triangle& t : triangles) {
        drawn.triangles.insert(drawn.triangles.end(), {t.a, t.b, t.c});
    }
    return drawn;
}

}  // namespace clamber
