#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <glm/vec2.hpp>

struct SDL_Vertex;

namespace engine {

class HueRotation;
class SoftwareTexture;

// Triangles as SDL draws them, in pixels (`indices` may be null: then every three vertices make one).
struct TriangleList {
    const SDL_Vertex* vertices = nullptr;
    int vertexCount = 0;
    const int* indices = nullptr;
    int indexCount = 0;
};

// Pictures of textured triangles made once at exactly the size they are drawn, for a software target: art that
// stretches its texture (a panel's nine slices, an icon scaled down) and stays put is then a plain copy each
// frame instead of a filtered read of every pixel. A picture holds exactly what the triangles would draw over
// a clear target, so drawing it shows the same pixels as drawing them. Pictures unused for a while, or whose
// texture's image is gone, are dropped.
class BakedPictures {
public:
    // Where a picture of the triangles lands (the pixels whose centres its box holds) and what it is known by:
    // the texture's lasting identity `source`, the triangles relative to `at`, and the hue. Key 0: none can be
    // made (no triangles, a box that isn't a number or is larger than `largest` a side).
    struct Plan {
        uint64_t key = 0;
        glm::ivec2 at{0};
        glm::ivec2 size{0};
    };
    // `source`: the texture's image and which picture of it the texture holds.
    struct Source {
        uint64_t image = 0;
        uint64_t variant = 0;
    };
    static Plan PlanFor(Source source, const TriangleList& triangles, float hue, int largest);

    // The planned picture, drawn from `texture` first when it isn't kept (`made` then tells); null when it
    // can't be made.
    const SoftwareTexture* Picture(const Plan& plan, const SoftwareTexture& texture, const TriangleList& triangles,
                                   const HueRotation* turn, std::weak_ptr<const void> alive, int64_t frame, bool& made);
    // Drops pictures unused for more than `evictAfter` frames, and those of images that are gone.
    void EndFrame(int64_t frame, int64_t evictAfter);
    size_t size() const { return _pictures.size(); }

private:
    struct Entry {
        std::unique_ptr<SoftwareTexture> picture;
        std::weak_ptr<const void> alive;
        int64_t lastUsed = 0;
    };
    std::unordered_map<uint64_t, Entry> _pictures;
};

}  // namespace engine
