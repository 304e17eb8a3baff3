#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/data/Color.h"

struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

struct UiDrawContext;

// Triangles of one graphic in its local space (canvas units, y up) with texture coordinates (v from the
// texture's top), drawn in one call. Its buffers are kept between graphics, so drawing allocates nothing once
// they have grown.
class UiMesh {
public:
    void Clear();
    // Returns the new vertex's index.
    int AddVertex(glm::vec2 local, glm::vec2 uv);
    void AddTriangle(int a, int b, int c);
    // A quad from `low` to `high`; `uvLow` is the texture coordinate at its lower left corner, `uvHigh` at its
    // upper right (a whole texture upright: (0, 1) and (1, 0)).
    void AddQuad(glm::vec2 low, glm::vec2 high, glm::vec2 uvLow, glm::vec2 uvHigh);
    bool empty() const { return _indices.empty(); }
    // Shifts every texture coordinate by `offset` (v from the top, whole textures) with the texture wrapping
    // round: triangles are cut where the shifted coordinates cross a texture's edge, and each piece reads its own
    // part of the texture, as renderers take coordinates within the texture only.
    void WrapUvs(glm::vec2 offset);

    // The vertices in the device's pixels, of one colour, in a buffer shared by every mesh (valid until the
    // next call, or the next Draw).
    const std::vector<SDL_Vertex>& PixelVertices(const UiDrawContext& context, const glm::mat4& matrix,
                                                 const Color& color) const;
    // `hue`: degrees the texture's colours turn round the colour wheel (GraphicsDevice::DrawGeometry).
    void Draw(const UiDrawContext& context, const glm::mat4& matrix, SDL_Texture* texture, const Color& color,
              float hue = 0);

    const std::vector<glm::vec2>& positions() const { return _positions; }
    const std::vector<glm::vec2>& uvs() const { return _uvs; }
    const std::vector<int>& indices() const { return _indices; }

    // One mesh shared by every graphic being drawn (the UI draws on the main thread only).
    static UiMesh& Scratch();

private:
    std::vector<glm::vec2> _positions;
    std::vector<glm::vec2> _uvs;
    std::vector<int> _indices;
    // The mesh before WrapUvs cut it, kept so that wrapping allocates nothing once grown.
    std::vector<glm::vec2> _unwrappedPositions;
    std::vector<glm::vec2> _unwrappedUvs;
    std::vector<int> _unwrappedIndices;
};

}  // namespace engine
