/*
 * Keeps the list of enabled cameras and converts between world units and window pixels for a flat
 * view of the z = 0 plane. OnEnable and OnDisable maintain the list that allCameras and main read.
 * Both conversions take their scale from PixelsPerUnit, which divides the window's height by twice
 * halfHeight.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"

namespace engine {
namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// A camera on (or behind) the plane still shows something sensible.
constexpr float kNearestDistance = 0.01f;

}  // namespace

void Camera::Bind(FieldBinder& binder) {
    binder.Field("_fieldOfView", _fieldOfView);
    binder.Field("_backgroundColor", _backgroundColor);
    binder.Field("_depth", _depth);
    binder.Field("_cullingMask", _cullingMask);
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* camera : Enabled()) {
        // The strict comparison lets the camera enabled first win when depths are equal.
        if (best == nullptr || camera->_depth < best->_depth) {
            best = camera;
        }
    }
    return best;
}

float Camera::halfHeight() const {
    float distance = std::max(kNearestDistance, std::abs(transform().position().z));
    // Keeps the half angle below 90 degrees, where the tangent has no finite value. At z = -10
    // with 60 degrees the result is 10 × tan 30°, about 5.77 units.
    float fov = std::clamp(_fieldOfView, 1.0f, 179.0f);
    return distance * std::tan(glm::radians(fov) * 0.5f);
}

float Camera::PixelsPerUnit(glm::ivec2 screen) const {
    return static_cast<float>(screen.y) / (2.0f * halfHeight());
}

glm::vec2 Camera::WorldToScreenPoint(const glm::vec3& world, glm::ivec2 screen) const {
    float ppu = PixelsPerUnit(screen);
    glm::vec3 eye = transform().position();
    return {static_cast<float>(screen.x) * 0.5f + (world.x - eye.x) * ppu,
            static_cast<float>(screen.y) * 0.5f - (world.y - eye.y) * ppu};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 pixel, glm::ivec2 screen) const {
    float ppu = PixelsPerUnit(screen);
    glm::vec3 eye = transform().position();
    return {eye.x + (pixel.x - static_cast<float>(screen.x) * 0.5f) / ppu,
            eye.y - (pixel.y - static_cast<float>(screen.y) * 0.5f) / ppu, 0.0f};
}

}  // namespace engine
