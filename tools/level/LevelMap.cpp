#include "LevelMap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "LevelSession.h"
#include "MapCanvas.h"
#include "MapMarkers.h"
#include "Report.h"
#include "app/composition/AssetsFolder.h"
#include "engine/content/Catalogue.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace clamber {
namespace {

constexpr engine::Color kBackground{0.96f, 0.95f, 0.91f, 1};
constexpr engine::Color kGrid{0.2f, 0.25f, 0.3f, 0.08f};
constexpr engine::Color kGridMajor{0.2f, 0.25f, 0.3f, 0.25f};
constexpr engine::Color kSolid{0.12f, 0.16f, 0.22f, 1};
constexpr engine::Color kTrigger{0.95f, 0.5f, 0.05f, 0.8f};
constexpr engine::Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr int kLabelPixels = 13;
// An SVG is never rasterised larger than this, however close the map looks.
constexpr float kMaxSpritePixels = 2048;

glm::vec2 World(const engine::Transform& transform, glm::vec2 local) {
    glm::vec3 world = transform.TransformPoint(glm::vec3(local, 0.0f));
    return {world.x, world.y};
}

bool InUi(const engine::GameObject& object) {
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (at->gameObject().GetComponent<engine::RectTransform>() != nullptr) {
            return true;
        }
    }
    return false;
}

// A level's sky and far scenery reach well beyond where it is played: drawn, but not made room for.
bool Backdrop(const engine::Renderer& renderer) {
    return renderer.sortingLayerName() == "Background";
}

// Something drawn in the world, in world units.
struct Shape {
    int32_t layer;
    int32_t order;
    size_t sceneOrder;
    bool backdrop;
    std::vector<glm::vec2> points;  // a mesh's vertices, or a sprite's four corners
    std::vector<engine::Color> colors;
    std::vector<int> indices;
    const engine::SpriteRenderer* sprite = nullptr;
};

struct Outline {
    std::vector<glm::vec2> points;
    bool closed;
    bool trigger;
};

// Everything the map draws, and how far it reaches.
struct Content {
    std::vector<Shape> shapes;
    std::vector<Outline> outlines;
    std::vector<MapMarker> markers;
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};

    void Reach(glm::vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Reach(const std::vector<glm::vec2>& points) {
        for (glm::vec2 point : points) {
            Reach(point);
        }
    }
};

void AddRenderers(const engine::GameObject& object, size_t sceneOrder, Content& content) {
    const auto* meshRenderer = object.GetComponent<engine::MeshRenderer>();
    const auto* filter = object.GetComponent<engine::MeshFilter>();
    if (meshRenderer != nullptr && meshRenderer->enabled() && filter != nullptr) {
        const engine::Mesh& mesh = filter->mesh();
        Shape shape{meshRenderer->sortingLayerIndex(),
                    meshRenderer->sortingOrder(),
                    sceneOrder,
                    Backdrop(*meshRenderer),
                    {},
                    {},
                    {},
                    nullptr};
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            shape.points.push_back(World(object.transform(), mesh.vertices[i]));
            engine::Color color = i < mesh.colors.size() ? mesh.colors[i] : engine::Color::White();
            engine::Color tint = meshRenderer->color();
            shape.colors.push_back({color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a});
        }
        for (int32_t index : mesh.triangles) {
            if (index >= 0 && static_cast<size_t>(index) < mesh.vertices.size()) {
                shape.indices.push_back(index);
            }
        }
        shape.indices.resize(shape.indices.size() / 3 * 3);
        if (!shape.backdrop) {
            content.Reach(shape.points);
        }
        content.shapes.push_back(std::move(shape));
    }
    const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    if (sprite != nullptr && sprite->enabled() && sprite->sprite() != nullptr) {
        glm::vec2 size = sprite->size();
        glm::vec2 low = -sprite->pivot() * size;
        glm::vec2 high = low + size;
        Shape shape{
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
            content.Reach(shape.points);
        }
        content.shapes.push_back(std::move(shape));
    }
}

void AddColliders(const engine::GameObject& object, Content& content) {
    const engine::Transform& transform = object.transform();
    for (const auto* collider : object.GetComponents<engine::Collider2D>()) {
        if (!collider->enabled()) {
            continue;
        }
        Outline outline{{}, true, collider->isTrigger()};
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
            glm::vec3 scale = glm::abs(transform.lossyScale());
            float radius = circle->radius() * std::max(scale.x, scale.y);
            glm::vec2 center = World(transform, offset);
            for (int i = 0; i < 24; ++i) {
                float angle = 2.0f * 3.14159265f * static_cast<float>(i) / 24.0f;
                outline.points.push_back(center + radius * glm::vec2(std::cos(angle), std::sin(angle)));
            }
        } else if (const auto* polygon = dynamic_cast<const engine::PolygonCollider2D*>(collider)) {
            for (glm::vec2 point : polygon->points()) {
                outline.points.push_back(World(transform, point + offset));
            }
        }
        if (outline.points.size() >= 2) {
            content.Reach(outline.points);
            content.outlines.push_back(std::move(outline));
        }
    }
}

Content Collect(const engine::Scene& scene) {
    Content content;
    const auto& objects = scene.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        const engine::GameObject& object = *objects[i];
        if (!object.activeInHierarchy() || InUi(object)) {
            continue;
        }
        AddRenderers(object, i, content);
        AddColliders(object, content);
    }
    content.markers = MapMarkers::Of(scene);
    for (const MapMarker& marker : content.markers) {
        content.Reach(marker.at);
    }
    if (content.min.x > content.max.x) {
        content.min = glm::vec2(-5);
        content.max = glm::vec2(5);
    }
    std::stable_sort(content.shapes.begin(), content.shapes.end(), [](const Shape& a, const Shape& b) {
        return std::tie(a.layer, a.order, a.sceneOrder) < std::tie(b.layer, b.order, b.sceneOrder);
    });
    return content;
}

// The label font is the game's own, read from the game's catalogue whichever catalogue the level came from.
std::shared_ptr<engine::Font> LabelFont() {
    try {
        engine::Catalogue game = engine::Catalogue::LoadFile(FindAssetsFolder().path + "/catalogue.json");
        if (const engine::ResourceLocation* font = game.Find("fonts/inter")) {
            return engine::Font::LoadFile(font->file);
        }
    } catch (const engine::GameError&) {
        // A map without labels still shows the level.
    }
    return nullptr;
}

void DrawGrid(MapCanvas& canvas, const LevelMap::Frame& frame, _TTF_Font* font) {
    glm::vec2 bottomRight = frame.topLeft + glm::vec2(frame.size.x, -frame.size.y) / frame.scale;
    // Every unit where units are far enough apart to tell, every ten units stronger and numbered.
    int step = frame.scale >= 8 ? 1 : 10;
    for (int x = static_cast<int>(std::ceil(frame.topLeft.x)); x <= bottomRight.x; ++x) {
        if (x % step != 0) {
            continue;
        }
        float px = frame.ToPixels({static_cast<float>(x), 0}).x;
        bool major = x % 10 == 0;
        canvas.Line({px, 0}, {px, static_cast<float>(frame.size.y)}, 1, major ? kGridMajor : kGrid);
        if (major) {
            canvas.Text(font, std::to_string(x), {px + 3, static_cast<float>(frame.size.y) - 18}, kInk);
        }
    }
    for (int y = static_cast<int>(std::ceil(bottomRight.y)); y <= frame.topLeft.y; ++y) {
        if (y % step != 0) {
            continue;
        }
        float py = frame.ToPixels({0, static_cast<float>(y)}).y;
        bool major = y % 10 == 0;
        canvas.Line({0, py}, {static_cast<float>(frame.size.x), py}, 1, major ? kGridMajor : kGrid);
        if (major) {
            canvas.Text(font, std::to_string(y), {3, py + 2}, kInk);
        }
    }
}

void DrawShape(MapCanvas& canvas, const LevelMap::Frame& frame, const Shape& shape) {
    std::vector<glm::vec2> pixels;
    for (glm::vec2 point : shape.points) {
        pixels.push_back(frame.ToPixels(point));
    }
    if (shape.sprite == nullptr) {
        canvas.Triangles(pixels, shape.colors, shape.indices);
        return;
    }
    const engine::Image& image = *shape.sprite->sprite();
    glm::vec2 drawn(glm::length(pixels[1] - pixels[0]), glm::length(pixels[3] - pixels[0]));
    drawn = glm::min(drawn, glm::vec2(kMaxSpritePixels));
    if (drawn.x < 1 || drawn.y < 1) {
        return;
    }
    SDL_Surface* surface = image.Rasterise(glm::ivec2(glm::ceil(drawn)));
    if (surface == nullptr) {
        return;
    }
    const glm::vec2 corners[4] = {pixels[0], pixels[1], pixels[2], pixels[3]};
    canvas.Image(surface, corners, shape.sprite->color());
    if (surface != image.surface()) {
        SDL_FreeSurface(surface);
    }
}

void DrawOutline(MapCanvas& canvas, const LevelMap::Frame& frame, const Outline& outline) {
    float width = outline.trigger ? 1.5f : 2.5f;
    engine::Color color = outline.trigger ? kTrigger : kSolid;
    const size_t count = outline.points.size();
    for (size_t i = 0; i + (outline.closed ? 0 : 1) < count; ++i) {
        canvas.Line(frame.ToPixels(outline.points[i]), frame.ToPixels(outline.points[(i + 1) % count]), width, color);
    }
}

void DrawMarker(MapCanvas& canvas, const LevelMap::Frame& frame, const MapMarker& marker, _TTF_Font* font) {
    using EShape = MapMarker::EShape;
    glm::vec2 at = frame.ToPixels(marker.at);
    // A white rim sets every marker off from what lies under it.
    for (auto [grow, color] : {std::pair{2.0f, engine::Color::White()}, std::pair{0.0f, marker.color}}) {
        float r = marker.size + grow;
        switch (marker.shape) {
            case EShape::Disc:
                canvas.Disc(at, r, color);
                break;
            case EShape::Ring:
                canvas.Ring(at, r - 2, 3 + grow, color);
                break;
            case EShape::Square:
                canvas.Polygon(
                    {at + glm::vec2(-r, -r), at + glm::vec2(r, -r), at + glm::vec2(r, r), at + glm::vec2(-r, r)},
                    color);
                break;
            case EShape::Diamond:
                canvas.Polygon(
                    {at + glm::vec2(0, -r), at + glm::vec2(r, 0), at + glm::vec2(0, r), at + glm::vec2(-r, 0)}, color);
                break;
            case EShape::Triangle:
                canvas.Polygon({at + glm::vec2(0, -r), at + glm::vec2(r, r * 0.8f), at + glm::vec2(-r, r * 0.8f)},
                               color);
                break;
            case EShape::Cross:
                canvas.Line(at + glm::vec2(-r, -r), at + glm::vec2(r, r), 2.5f + grow, color);
                canvas.Line(at + glm::vec2(-r, r), at + glm::vec2(r, -r), 2.5f + grow, color);
                break;
        }
    }
    canvas.Text(font, marker.label, at + glm::vec2(marker.size + 5, -kLabelPixels * 0.7f), kInk);
}

void CheckOutput(const std::string& png) {
    std::filesystem::path path(png);
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw engine::GameError(png + ": is a folder, not a file");
    }
    std::filesystem::path folder = path.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
        throw engine::GameError(png + ": the folder \"" + folder.string() + "\" doesn't exist");
    }
}

}  // namespace

LevelMap::Frame LevelMap::Fit(glm::vec2 min, glm::vec2 max) {
    glm::vec2 extent = glm::max(max - min, glm::vec2(0)) + glm::vec2(2 * kMargin);
    float scale = std::min(kPixelsPerUnit, kMaxPixels / std::max(extent.x, extent.y));
    // A hair below the product before rounding up: 24 units at 40 px are 960 px, not 961.
    glm::ivec2 size(std::max(1.0f, std::ceil(extent.x * scale - 1e-3f)),
                    std::max(1.0f, std::ceil(extent.y * scale - 1e-3f)));
    return {{min.x - kMargin, max.y + kMargin}, scale, size};
}

int LevelMap::Run(LevelSession& session, const std::string& file, const std::string& png, Report& report) {
    CheckOutput(png);
    std::vector<std::string> errors;
    LevelSession::Loaded loaded(session, session.Start(file, errors));
    for (const std::string& error : errors) {
        report.Say(file, "", "while starting: " + error);
    }
    Content content = Collect(loaded.scene());
    Frame frame = Fit(content.min, content.max);
    std::shared_ptr<engine::Font> font = LabelFont();
    _TTF_Font* labels = font != nullptr ? font->AtSize(kLabelPixels) : nullptr;

    MapCanvas canvas(frame.size, kBackground);
    // The grid goes over the sky and under the level.
    for (const Shape& shape : content.shapes) {
        if (shape.backdrop) {
            DrawShape(canvas, frame, shape);
        }
    }
    DrawGrid(canvas, frame, labels);
    for (const Shape& shape : content.shapes) {
        if (!shape.backdrop) {
            DrawShape(canvas, frame, shape);
        }
    }
    for (const Outline& outline : content.outlines) {
        DrawOutline(canvas, frame, outline);
    }
    for (const MapMarker& marker : content.markers) {
        DrawMarker(canvas, frame, marker, labels);
    }
    canvas.Text(font != nullptr ? font->AtSize(16) : nullptr,
                fmt::format("{}   {:g} px per unit, grid lines every {}", file, frame.scale,
                            frame.scale >= 8 ? "unit" : "10 units"),
                {8, 6}, kInk);
    canvas.SavePng(png);
    report.Say(
        file, "",
        fmt::format("map of {}x{} px ({:g} px per unit) written to {}", frame.size.x, frame.size.y, frame.scale, png));
    return 0;
}

}  // namespace clamber
