/*
 * Draws textured triangles once into a picture and hands that picture out again while its key
 * matches. PlanFor computes the box and key without drawing; Picture looks the key up or draws,
 * and EndFrame drops stale entries. Picture doesn't check its arguments against the key, so it
 * needs the triangles, texture and hue the plan was made from. Picture and EndFrame must count
 * frames alike.
 */
#include "engine/render/BakedPictures.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include <glm/common.hpp>

#include "engine/render/SoftwareTexture.h"
#include "engine/render/SoftwareTexturing.h"

namespace engine {
namespace {

// FNV-1a over the bytes of each value added.
class Digest {
public:
    template <class T>
    void Add(const T& value) {
        // Hashes the object representation, so a type with padding could give equal values
        // different keys.
        const auto* at = reinterpret_cast<const uint8_t*>(&value);
        for (size_t i = 0; i < sizeof value; ++i) {
            _hash = (_hash ^ at[i]) * 1099511628211ull;
        }
    }
    // Never 0, which means "no picture".
    uint64_t value() const { return _hash != 0 ? _hash : 1; }

private:
    uint64_t _hash = 14695981039346656037ull;
};

}  // namespace

BakedPictures::Plan BakedPictures::PlanFor(Source source, const TriangleList& triangles, float hue, int largest) {
    if (triangles.vertexCount <= 0 || triangles.vertices == nullptr) {
        return {};
    }
    glm::vec2 low(triangles.vertices[0].position.x, triangles.vertices[0].position.y);
    glm::vec2 high = low;
    for (int i = 1; i < triangles.vertexCount; ++i) {
        const glm::vec2 at(triangles.vertices[i].position.x, triangles.vertices[i].position.y);
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    if (!std::isfinite(low.x + low.y + high.x + high.y)) {
        return {};
    }
    Plan plan;
    // A pixel belongs to the box when its centre does: x from 10.2 to 14.7 gives first 10 and end
    // 15, five pixels. From 10.6 to 11.4 both are 11, and the empty box is refused below.
    const glm::vec2 first = glm::ceil(low - 0.5f);
    const glm::vec2 end = glm::ceil(high - 0.5f);
    if (!(end.x > first.x && end.y > first.y && end.x - first.x <= static_cast<float>(largest) &&
          end.y - first.y <= static_cast<float>(largest)) ||
        std::abs(first.x) > 1e6f || std::abs(first.y) > 1e6f) {
        return {};
    }
    plan.at = glm::ivec2(first);
    plan.size = glm::ivec2(end - first);
    Digest digest;
    digest.Add(source.image);
    digest.Add(source.variant);
    digest.Add(plan.size);
    digest.Add(hue);
    for (int i = 0; i < triangles.vertexCount; ++i) {
        const SDL_Vertex& vertex = triangles.vertices[i];
        // Relative to the whole-pixel corner, so a move by whole pixels keeps the key, while a
        // shift by a fraction changes it: x = 10.25 and x = 42.25 both hash 0.25.
        digest.Add(vertex.position.x - first.x);
        digest.Add(vertex.position.y - first.y);
        digest.Add(vertex.tex_coord);
        digest.Add(vertex.color);
    }
    digest.Add(triangles.indexCount);
    for (int i = 0; triangles.indices != nullptr && i < triangles.indexCount; ++i) {
        digest.Add(triangles.indices[i]);
    }
    plan.key = digest.value();
    return plan;
}

const SoftwareTexture* BakedPictures::Picture(const Plan& plan, const SoftwareTexture& texture,
                                              const TriangleList& triangles, const HueRotation* turn,
                                              std::weak_ptr<const void> alive, int64_t frame, bool& made) {
    made = false;
    if (plan.key == 0) {
        return nullptr;
    }
    auto found = _pictures.find(plan.key);
    if (found != _pictures.end()) {
        found->second.lastUsed = frame;
        return found->second.picture.get();
    }
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, plan.size.x, plan.size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas == nullptr) {
        return nullptr;
    }
    // Created clear; the triangles go over it as they would go over the target, moved to its corner.
    const SDL_Rect whole{0, 0, plan.size.x, plan.size.y};
    std::unique_ptr<SoftwareTexture> picture;
    // Shifting by minus plan.at puts the box's corner at the canvas origin. A failed draw leaves
    // `picture` null and nothing is stored, so the next call tries again.
    if (DrawTexturedTriangles(*canvas, whole, texture, triangles.vertices, triangles.vertexCount, triangles.indices,
                              triangles.indexCount, -glm::dvec2(plan.at), turn)) {
        picture = SoftwareTexture::FromPremultiplied(static_cast<const uint32_t*>(canvas->pixels), plan.size.x,
                                                     plan.size.y, canvas->pitch);
    }
    SDL_FreeSurface(canvas);
    if (picture == nullptr) {
        return nullptr;
    }
    made = true;
    // The map owns the texture through a pointer, so later insertions don't move it; the returned
    // pointer holds until EndFrame drops the entry.
    Entry& entry = _pictures[plan.key];
    entry = Entry{std::move(picture), std::move(alive), frame};
    return entry.picture.get();
}

void BakedPictures::EndFrame(int64_t frame, int64_t evictAfter) {
    // With evictAfter 60, a picture last used in frame 100 survives frame 160 and goes in 161.
    std::erase_if(_pictures, [&](const auto& pair) {
        return pair.second.alive.expired() || frame - pair.second.lastUsed > evictAfter;
    });
}

}  // namespace engine
