#include "engine/ui/UiMesh.h"

#include <SDL.h>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderGeometry.h"
#include "engine/ui/UiDrawContext.h"

namespace engine {

void UiMesh::Clear() {
    _positions.clear();
    _uvs.clear();
    _indices.clear();
}

int UiMesh::AddVertex(glm::vec2 local, glm::vec2 uv) {
    _positions.push_back(local);
    _uvs.push_back(uv);
    return static_cast<int>(_positions.size()) - 1;
}

void UiMesh::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void UiMesh::AddQuad(glm::vec2 low, glm::vec2 high, glm::vec2 uvLow, glm::vec2 uvHigh) {
    if (high.x <= low.x || high.y <= low.y) {
        return;
    }
    int a = AddVertex(low, uvLow);
    int b = AddVertex({low.x, high.y}, {uvLow.x, uvHigh.y});
    int c = AddVertex(high, uvHigh);
    int d = AddVertex({high.x, low.y}, {uvHigh.x, uvLow.y});
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void UiMesh::Draw(const UiDrawContext& context, const glm::mat4& matrix, SDL_Texture* texture, const Color& color) {
    if (_indices.empty()) {
        return;
    }
    static std::vector<SDL_Vertex> vertices;
    vertices.clear();
    for (size_t i = 0; i < _positions.size(); ++i) {
        vertices.push_back(MakeVertex(context.ToPixels(matrix, _positions[i]), color, _uvs[i]));
    }
    context.device.DrawGeometry(texture, vertices.data(), static_cast<int>(vertices.size()), _indices.data(),
                                static_cast<int>(_indices.size()));
}

UiMesh& UiMesh::Scratch() {
    static UiMesh mesh;
    return mesh;
}

}  // namespace engine
