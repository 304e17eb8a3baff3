#include "engine/ui/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/mat4x4.hpp>

#include "engine/data/Color.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMesh.h"

namespace engine {
namespace {

// Canvas units: how far each band starts and ends outside the control's edge, and the largest corner radius.
struct Band {
    float from;
    float to;
    Color color;
};
constexpr Band kBands[] = {
    {2.0f, 6.0f, {1.0f, 1.0f, 1.0f, 1.0f}},
    {6.0f, 12.0f, {1.0f, 0.549f, 0.169f, 1.0f}},  // the accent orange
    {12.0f, 14.0f, {0.722f, 0.314f, 0.059f, 1.0f}},
};
constexpr float kMaxRadius = 28.0f;
constexpr int kCornerSteps = 8;

// The point of a rounded rectangle grown by `grow` at step `i` of its outline (kCornerSteps + 1 per corner).
glm::vec2 Outline(const UiRect& box, float radius, float grow, int i) {
    const int corner = i / (kCornerSteps + 1);
    const float angle = (static_cast<float>(corner) + static_cast<float>(i % (kCornerSteps + 1)) / kCornerSteps) *
                        std::numbers::pi_v<float> * 0.5f;
    // Corners from the upper right, anticlockwise.
    const glm::vec2 centres[4] = {box.max() - radius,
                                  {box.min.x + radius, box.max().y - radius},
                                  box.min + radius,
                                  {box.max().x - radius, box.min.y + radius}};
    return centres[corner] + (radius + grow) * glm::vec2(std::cos(angle), std::sin(angle));
}

}  // namespace

void FocusRing::Draw(const UiDrawContext& context, const UiRect& box) {
    const float scale = context.canvasScale;
    const float radius = std::min({kMaxRadius * scale, box.size.x * 0.5f, box.size.y * 0.5f});
    constexpr int kPoints = 4 * (kCornerSteps + 1);
    UiMesh& mesh = UiMesh::Scratch();
    for (const Band& band : kBands) {
        mesh.Clear();
        for (int i = 0; i < kPoints; ++i) {
            mesh.AddVertex(Outline(box, radius, band.from * scale, i), {0.5f, 0.5f});
            mesh.AddVertex(Outline(box, radius, band.to * scale, i), {0.5f, 0.5f});
        }
        for (int i = 0; i < kPoints; ++i) {
            const int a = 2 * i;
            const int b = 2 * ((i + 1) % kPoints);
            mesh.AddTriangle(a, a + 1, b + 1);
            mesh.AddTriangle(a, b + 1, b);
        }
        Color color = band.color;
        color.a *= context.alpha;
        mesh.Draw(context, glm::mat4(1.0f), context.device.WhiteTexture(), color);
    }
}

}  // namespace engine
