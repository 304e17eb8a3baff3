#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/data/Color.h"

namespace engine {

// The engine value types that save files carry through a surrogate: a fixed list of float components, in the order
// the surrogate writes them. The names those components get in a stream come from the SurrogateSelector.
template <class T>
struct SurrogateTraits;

template <>
struct SurrogateTraits<glm::vec2> {
    static constexpr int kCount = 2;
    static void Get(const glm::vec2& v, float* out) { out[0] = v.x, out[1] = v.y; }
    static void Set(glm::vec2& v, const float* in) { v = {in[0], in[1]}; }
};

template <>
struct SurrogateTraits<glm::vec3> {
    static constexpr int kCount = 3;
    static void Get(const glm::vec3& v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
    static void Set(glm::vec3& v, const float* in) { v = {in[0], in[1], in[2]}; }
};

template <>
struct SurrogateTraits<glm::vec4> {
    static constexpr int kCount = 4;
    static void Get(const glm::vec4& v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z, out[3] = v.w; }
    static void Set(glm::vec4& v, const float* in) { v = {in[0], in[1], in[2], in[3]}; }
};

template <>
struct SurrogateTraits<Color> {
    static constexpr int kCount = 4;
    static void Get(const Color& c, float* out) { out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a; }
    static void Set(Color& c, const float* in) { c = {in[0], in[1], in[2], in[3]}; }
};

// Components x, y, z, w (glm's constructor takes w first).
template <>
struct SurrogateTraits<glm::quat> {
    static constexpr int kCount = 4;
    static void Get(const glm::quat& q, float* out) { out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w; }
    static void Set(glm::quat& q, const float* in) { q = glm::quat(in[3], in[0], in[1], in[2]); }
};

template <class T>
concept SurrogateValue = requires {
    SurrogateTraits<T>::kCount;
};

}  // namespace engine
