/*
 * Collects what a map of a scene shows, in world coordinates: filled shapes from meshes and
 * sprites, collider outlines, and markers. Active objects outside the UI are visited in scene
 * order, and each adds its shapes and outlines to one shared collection that widens its bounds as
 * it goes. Backdrop shapes are collected but leave the bounds alone, so distant scenery doesn't
 * shrink the level in the picture. Markers come last and widen the bounds too, after which the
 * shapes are sorted into drawing order.
 */
#include "MapContent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace clamber {
namespace {

// The content being collected, and the bounds of all but the backdrop.
struct Reach {
    // The bounds start inside out, so the first point added replaces both corners. While min is
    // still greater than max, nothing has been added, and MapContent::Of relies on that.
    MapContent map{
        {}, {}, {}, glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};

    void Add(glm::vec2 point) {
        map.min = glm::min(map.min, point);
        map.max = glm::max(map.max, point);
    }
    void Add(const std::vector<glm::vec2>& points) {
        for (glm::vec2 point : points) {
            Add(point);
        }
    }
};

glm::vec2 World(const engine::Transform& transform, glm::vec2 local) {
    glm::vec3 world = transform.TransformPoint(glm::vec3(local, 0.0f));
    return {world.x, world.y};
}

// The walk starts at the object itself and climbs to the root, so a plain object anywhere below a
// RectTransform counts as UI.
bool InUi(const engine::GameObject& object) {
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<engine::RectTransform>() != nullptr) {
            return true;
        }
    }
    return false;
}

// A level's sky and far scenery reach well beyond where it is played.
bool Backdrop(const engine::Renderer& renderer) {
    return renderer.sortingLayerName() == "Background";
}

// `sceneOrder` is the object's index in the scene and settles ties in the sort. An object with
// both a mesh and a sprite adds two shapes with the same index, the mesh first.
void AddRenderers(const engine::GameObject& object, size_t sceneOrder, Reach& collected) {
    const auto* meshRenderer = object.GetComponent<engine::MeshRenderer>();
    const auto* filter = object.GetComponent<engine::MeshFilter>();
    if (meshRenderer != nullptr && meshRenderer->enabled() && filter != nullptr) {
        const engine::Mesh& mesh = filter->mesh();
        MapContent::Shape shape{meshRenderer->sortingLayerIndex(),
                                meshRenderer->sortingOrder(),
                                sceneOrder,
                                Backdrop(*meshRenderer),
                                {},
                                {},
                                {},
                                nullptr};
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            shape.points.push_back(World(object.transform(), mesh.vertices[i]));
            // Vertices beyond the end of the colour list count as white, so they show the
            // renderer's tint alone. Otherwise the two multiply: 0.5 under a tint of 0.5 gives
            // 0.25.
            engine::Color color = i < mesh.colors.size() ? mesh.colors[i] : engine::Color::White();
            engine::Color tint = meshRenderer->color();
            shape.colors.push_back({color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a});
        }
        for (int32_t index : mesh.triangles) {
            if (index >= 0 && static_cast<size_t>(index) < mesh.vertices.size()) {
                shape.indices.push_back(index);
            }
        }
        // Integer division cuts an incomplete last triangle: 8 indices become 8 / 3 * 3 = 6.
        shape.indices.resize(shape.indices.size() / 3 * 3);
        // The bounds must be taken before the shape is moved into the list, which leaves its
        // points unspecified.
        if (!shape.backdrop) {
            collected.Add(shape.points);
        }
        collected.map.shapes.push_back(std::move(shape));
    }
    const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    if (sprite != nullptr && sprite->enabled() && sprite->sprite() != nullptr) {
        glm::vec2 size = sprite->size();
        // The pivot is a fraction of the size, and the object's origin lies on it. Size (2, 4)
        // with pivot (0.5, 0.5) runs from (-1, -2) to (1, 2).
        glm::vec2 low = -sprite->pivot() * size;
        glm::vec2 high = low + size;
        MapContent::Shape shape{
            sprite->sortingLayerIndex(), sprite->sortingOrder(), sceneOrder, Backdrop(*sprite), {}, {}, {}, sprite};
        // Top left, top right, bottom right, bottom left: the image's own corners, flips applied.
        float left = sprite->flipX() ? high.x : low.x;
        float right = sprite->flipX() ? low.x : high.x;
        float top = sprite->flipY() ? low.y : high.y;
        float bottom = sprite->flipY() ? high.y : low.y;
        for (glm::vec2 corner :
             {glm::vec2(left, top), glm::vec2(right, top), glm::vec2(right, bottom), glm::vec2(left, bottom)}) {
            shape.points.push_back(World(object.transform(), corner));
        }
        if (!shape.backdrop) {
            collected.Add(shape.points);
        }
        collected.map.shapes.push_back(std::move(shape));
    }
}

void AddColliders(const engine::GameObject& object, Reach& collected) {
    const engine::Transform& transform = object.transform();
    for (const auto* collider : object.GetComponents<engine::Collider2D>()) {
        if (!collider->enabled()) {
            continue;
        }
        MapContent::Outline outline{{}, true, collider->isTrigger()};
        // Added to the points before they are transformed, so the offset turns and scales with the
        // object.
        glm::vec2 offset = collider->offset();
        if (const auto* edge = dynamic_cast<const engine::EdgeCollider2D*>(collider)) {
            outline.closed = false;
            for (glm::vec2 point : edge->points()) {
                outline.points.push_back(World(transform, point + offset));
            }
        } else if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(collider)) {
            glm::vec2 half = box->size() / 2.0f;
            for (glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y), glm::vec2(half.x, half.y),
                                     glm::vec2(-half.x, half.y)}) {
                outline.points.push_back(World(transform, corner + offset));
            }
        } else if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(collider)) {
            // The outline stays round under uneven scale by taking the larger axis: radius 0.5 at
            // scale (2, -3) gives 1.5. The absolute value keeps a mirrored object from producing a
            // negative radius.
            glm::vec3 scale = glm::abs(transform.lossyScale());
            float radius = circle->radius() * std::max(scale.x, scale.y);
            glm::vec2 center = World(transform, offset);
            for (int i = 0; i < 24; ++i) {
                float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 24.0f;
                outline.points.push_back(center + radius * glm::vec2(std::cos(angle), std::sin(angle)));
            }
        } else if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(collider)) {
            for (glm::vec2 point : polygon->points()) {
                outline.points.push_back(World(transform, point + offset));
            }
        }
        // A single point makes no line. A collider of a type not handled above has no points and
        // is left out here as well.
        if (outline.points.size() >= 2) {
            collected.Add(outline.points);
            collected.map.outlines.push_back(std::move(outline));
        }
    }
}

}  // namespace

MapContent MapContent::Of(const engine::Scene& scene) {
    Reach collected;
    const auto& objects = scene.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        const engine::GameObject& object = *objects[i];
        // Skipped objects add neither shapes nor outlines. Markers are gathered from the whole
        // scene separately, so this test doesn't decide about them.
        if (!object.activeInHierarchy() || InUi(object)) {
            continue;
        }
        AddRenderers(object, i, collected);
        AddColliders(object, collected);
    }
    collected.map.markers = MapMarkers::Of(scene);
    for (const MapMarker& marker : collected.map.markers) {
        // Keeps a marked object within the picture even if it draws nothing and has no collider.
        collected.Add(marker.at);
    }
    // True only if no point was added; a lone point gives equal corners and passes. An empty level
    // gets a 10 by 10 area around the origin, so the frame has a real extent to fit.
    if (collected.map.min.x > collected.map.max.x) {
        collected.map.min = glm::vec2(-5);
        collected.map.max = glm::vec2(5);
    }
    // Layer decides first, then order, then scene position: layer 1 with order 5 comes before
    // layer 2 with order 0. Stability matters for the mesh and sprite of one object, which can tie
    // on all three and must stay in the order they were added.
    std::stable_sort(collected.map.shapes.begin(), collected.map.shapes.end(), [](const Shape& a, const Shape& b) {
        return std::tie(a.layer, a.order, a.sceneOrder) < std::tie(b.layer, b.order, b.sceneOrder);
    });
    return collected.map;
}

}  // namespace clamber
