#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/data/Color.h"

namespace engine {

// The world's view. It sits at a fixed depth in front of the z = 0 plane (a negative z) and draws that plane
// orthographically, as large as a perspective view with its vertical field of view would show it there, so
// the designer's depth and angle set how much of the level is seen. Cameras draw in order of their depth.
class Camera : public Component {
public:
    void Bind(FieldBinder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    const Color& backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& value) { _backgroundColor = value; }
    float depth() const { return _depth; }
    int32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(int32_t mask) { _cullingMask = mask; }
    bool Sees(int32_t layer) const { return (static_cast<uint32_t>(_cullingMask) >> layer) & 1u; }

    // Half the visible height of the z = 0 plane, in world units.
    float halfHeight() const;
    float PixelsPerUnit(glm::ivec2 screen) const;
    // Window pixels have (0, 0) at the top left and y growing down.
    glm::vec2 WorldToScreenPoint(const glm::vec3& world, glm::ivec2 screen) const;
    // The point of the z = 0 plane under a pixel.
    glm::vec3 ScreenToWorldPoint(glm::vec2 pixel, glm::ivec2 screen) const;

    // Enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();
    // The first enabled camera of the lowest depth, or nullptr.
    static Camera* main();

private:
    float _fieldOfView = 60.0f;  // vertical, degrees
    Color _backgroundColor{0.55f, 0.82f, 0.80f, 1.0f};
    float _depth = 0;
    int32_t _cullingMask = -1;
};

}  // namespace engine
