#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_math.h>

#include <cmath>

#include <glm/vec2.hpp>

#include "engine/physics/Rigidbody2D.h"

// Between our values and Box2D's: both sides use single-precision metres and radians, so each is a copy.
namespace engine::box2d {

inline b2Vec2 ToB2(glm::vec2 v) {
    return b2Vec2(v.x, v.y);
}

inline glm::vec2 ToGlm(const b2Vec2& v) {
    return glm::vec2(v.x, v.y);
}

// Box2D asserts (or worse) on non-finite input, so everything from outside is checked first.
inline bool IsFinite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            break;
    }
    return b2_staticBody;
}

}  // namespace engine::box2d
