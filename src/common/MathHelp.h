#pragma once

#include <cmath>

#include <glm/vec2.hpp>

namespace clamber {

// 2D vector helpers in single precision. Angles are degrees.
struct MathHelp {
    static constexpr float kPi = 3.14159265358979f;
    static constexpr float kRadToDeg = 57.29578f;

    // Turns `v` clockwise by `angle` (a negative angle turns counter-clockwise).
    static glm::vec2 RotateClockWise(glm::vec2 v, float angle) {
        float theta = -angle * kPi / 180.0f;
        float c = std::cos(theta);
        float s = std::sin(theta);
        return glm::vec2(v.x * c - v.y * s, v.x * s + v.y * c);
    }

    // In [0, 180]. The cosine is deliberately not clamped: rounding past ±1, or a zero vector, gives NaN,
    // which fails every comparison, and callers rely on that.
    static float AngleBetween(glm::vec2 a, glm::vec2 b) {
        float lengths = std::sqrt(a.x * a.x + a.y * a.y) * std::sqrt(b.x * b.x + b.y * b.y);
        return std::acos((a.x * b.x + a.y * b.y) / lengths) * kRadToDeg;
    }

    // The direction's angle from +x, counter-clockwise, in [0, 360).
    static float RotationTo2D(glm::vec2 v) {
        float angle = std::atan2(v.y, v.x) * kRadToDeg;
        return angle < 0.0f ? angle + 360.0f : angle;
    }

    static glm::vec2 ProjectionOnRay(glm::vec2 point, glm::vec2 start, glm::vec2 direction) {
        glm::vec2 toPoint = point - start;
        float along = (toPoint.x * direction.x + toPoint.y * direction.y) /
                      (direction.x * direction.x + direction.y * direction.y);
        return start + direction * along;
    }

    // Distance from the point to the segment: to its foot on the line when that lies on the segment (by
    // bounding box), else to the nearer end.
    static float DistanceToLine(glm::vec2 point, glm::vec2 start, glm::vec2 end) {
        glm::vec2 d = end - start;
        glm::vec2 toPoint = point - start;
        float t = (toPoint.x * d.x + toPoint.y * d.y) / (d.x * d.x + d.y * d.y);
        glm::vec2 foot = start + d * t;
        constexpr float tolerance = 1.401298e-45f;  // the smallest positive float
        bool withinX =
            foot.x >= std::fmin(start.x, end.x) - tolerance && foot.x <= std::fmax(start.x, end.x) + tolerance;
        bool withinY =
            foot.y >= std::fmin(start.y, end.y) - tolerance && foot.y <= std::fmax(start.y, end.y) + tolerance;
        if (withinX && withinY) {
            return Length(point - foot);
        }
        return std::fmin(Length(point - start), Length(point - end));
    }

    static float Length(glm::vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

    // `v` scaled to length 1, or zero when it is shorter than 1e-5.
    static glm::vec2 Normalized(glm::vec2 v) {
        float length = Length(v);
        return length > 1e-5f ? v / length : glm::vec2(0.0f);
    }

    // Steps from `current` towards `target` by at most `maxStep`, landing on it when within reach.
    static glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxStep) {
        glm::vec2 d = target - current;
        float squared = d.x * d.x + d.y * d.y;
        if (squared == 0.0f || (maxStep >= 0.0f && squared <= maxStep * maxStep)) {
            return target;
        }
        return current + d / std::sqrt(squared) * maxStep;
    }

    // The same on a line: a zero difference counts as positive.
    static float MoveTowards(float current, float target, float maxStep) {
        if (std::fabs(target - current) <= maxStep) {
            return target;
        }
        return current + (target - current >= 0.0f ? 1.0f : -1.0f) * maxStep;
    }

    // Reflection of `v` about a surface with unit normal `n`.
    static glm::vec2 Reflect(glm::vec2 v, glm::vec2 n) {
        float dot = v.x * n.x + v.y * n.y;
        return v - 2.0f * dot * n;
    }
};

}  // namespace clamber
