#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Camera;
class GraphicsDevice;

// One camera's view while the world is drawn: world positions to window pixels.
struct RenderContext {
    GraphicsDevice& device;
    const Camera& camera;
    glm::ivec2 screen;
    glm::vec2 eye;  // the camera's x and y
    float pixelsPerUnit;

    glm::vec2 ToScreen(const glm::vec3& world) const {
        return {static_cast<float>(screen.x) * 0.5f + (world.x - eye.x) * pixelsPerUnit,
                static_cast<float>(screen.y) * 0.5f - (world.y - eye.y) * pixelsPerUnit};
    }
    // A local point of an object, through its world matrix. Dropping z projects a turn about y as a squash.
    glm::vec2 ToScreen(const glm::mat4& world, glm::vec2 local) const {
        return ToScreen(glm::vec3(world * glm::vec4(local, 0.0f, 1.0f)));
    }
};

}  // namespace engine
