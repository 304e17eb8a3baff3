#pragma once

#include <array>
#include <utility>

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class GraphicsDevice;

// What a graphic needs to draw itself: the device, and how canvas world space (screen pixels from the lower
// left) maps to the device's pixels (from the top left). The canvas renderer fills it in while it walks a canvas.
struct UiDrawContext {
    GraphicsDevice& device;
    float screenHeight = 0;      // in canvas world pixels
    glm::vec2 pixelScale{1.0f};  // device pixels per canvas world pixel (more on high-DPI screens)
    float canvasScale = 1;       // canvas world pixels per canvas unit
    float alpha = 1;             // of the canvas groups above the graphic
    glm::vec2 offset{0.0f};      // visual offsets of the graphic and its parents, canvas world pixels

    glm::vec2 ToPixels(glm::vec2 world) const {
        return {(world.x + offset.x) * pixelScale.x, (screenHeight - world.y - offset.y) * pixelScale.y};
    }
    glm::vec2 ToPixels(const glm::mat4& matrix, glm::vec2 local) const {
        return ToPixels(glm::vec2(matrix * glm::vec4(local, 0.0f, 1.0f)));
    }
    // The device-pixel box (low, high) around a rectangle's world corners, whatever its rotation.
    std::pair<glm::vec2, glm::vec2> PixelBounds(const std::array<glm::vec2, 4>& worldCorners) const {
        glm::vec2 low = ToPixels(worldCorners[0]);
        glm::vec2 high = low;
        for (const glm::vec2& corner : worldCorners) {
            glm::vec2 pixel = ToPixels(corner);
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        return {low, high};
    }
};

}  // namespace engine
