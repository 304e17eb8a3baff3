#pragma once

#include <cmath>

#include <glm/mat2x2.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

// A 2D affine map (rotation, scale, shear and translation): how a collider's local points land in its body.
struct Affine2 {
    glm::mat2 linear{1.0f};
    glm::vec2 translation{0.0f};

    glm::vec2 Apply(glm::vec2 point) const { return linear * point + translation; }

    // The x/y part of a world matrix; anything out of the z = 0 plane is dropped.
    static Affine2 FromMatrix(const glm::mat4& m) {
        return Affine2{glm::mat2(m[0][0], m[0][1], m[1][0], m[1][1]), glm::vec2(m[3][0], m[3][1])};
    }

    // The largest factor by which the map stretches a length (what a circle's radius scales by).
    float MaxScale() const {
        float x = std::sqrt(linear[0][0] * linear[0][0] + linear[0][1] * linear[0][1]);
        float y = std::sqrt(linear[1][0] * linear[1][0] + linear[1][1] * linear[1][1]);
        return x > y ? x : y;
    }

    bool NearlyEquals(const Affine2& other, float tolerance = 1e-5f) const {
        for (int c = 0; c < 2; ++c) {
            for (int r = 0; r < 2; ++r) {
                if (std::fabs(linear[c][r] - other.linear[c][r]) > tolerance) {
                    return false;
                }
            }
        }
        return std::fabs(translation.x - other.translation.x) <= tolerance &&
               std::fabs(translation.y - other.translation.y) <= tolerance;
    }
};

// A rigid placement in the plane: where a body is and how far it is turned (radians, counter-clockwise).
struct Pose2 {
    glm::vec2 position{0.0f};
    float angle = 0.0f;

    static Pose2 FromMatrix(const glm::mat4& m) {
        return Pose2{glm::vec2(m[3][0], m[3][1]), std::atan2(m[0][1], m[0][0])};
    }

    // The map from world coordinates into this pose's frame, composed with `world`.
    Affine2 Localize(const Affine2& world) const {
        float c = std::cos(angle);
        float s = std::sin(angle);
        glm::mat2 inverseRotation(c, -s, s, c);
        return Affine2{inverseRotation * world.linear, inverseRotation * (world.translation - position)};
    }

    bool IsFinite() const { return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(angle); }
};

}  // namespace engine
