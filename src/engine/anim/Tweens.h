#pragma once

#include <functional>
#include <memory>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/data/Color.h"
#include "engine/data/EnumNames.h"

namespace engine {

class Component;
class Transform;

// How a rotation tween turns: the shortest way to the target orientation; through the Euler angles as
// written (so 360 about y is a whole turn); or by the angles given, added to the start rotation about the
// object's own axes (a spin that doesn't care where it starts).
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd };
inline std::span<const EnumName> EnumNames(RotateMode) {
    static constexpr EnumName names[] = {{"Fast", 0}, {"FastBeyond360", 1}, {"LocalAxisAdd", 2}};
    return names;
}

// Makers of tweens, each added to the current TweenSystem and linked to its target's object. Durations are
// in seconds; positions and angles in world units and degrees.
class Tweens {
public:
    static std::shared_ptr<Tweener<glm::vec3>> Move(Transform& target, glm::vec3 to, float duration);
    static std::shared_ptr<Tweener<glm::vec3>> LocalMove(Transform& target, glm::vec3 to, float duration);
    static std::shared_ptr<Tweener<glm::vec3>> Scale(Transform& target, glm::vec3 to, float duration);
    static std::shared_ptr<Tweener<glm::vec3>> Scale(Transform& target, float to, float duration);
    static std::shared_ptr<Tween> Rotate(Transform& target, glm::vec3 euler, float duration,
                                         RotateMode mode = RotateMode::Fast);
    static std::shared_ptr<Tween> LocalRotate(Transform& target, glm::vec3 euler, float duration,
                                              RotateMode mode = RotateMode::Fast);
    // `target` must have an alpha (IHasAlpha): sprites, meshes, texts, UI graphics.
    static std::shared_ptr<Tweener<float>> Fade(Component& target, float to, float duration);

    // Shakes around the start value and settles back on it: `vibrato` shakes a second, each up to
    // `strength` per axis, turning by about 180° ± `randomness` degrees from the last; fading out shrinks them
    // towards the end. Random numbers come from the engine's generator.
    static std::shared_ptr<Tween> Shake(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                                        float duration, glm::vec3 strength, int32_t vibrato = 10, float randomness = 90,
                                        bool fadeOut = true);
    static std::shared_ptr<Tween> ShakePosition(Transform& target, float duration, glm::vec3 strength,
                                                int32_t vibrato = 10, float randomness = 90, bool fadeOut = true);

    // Any value through a getter and a setter. Link the tween (SetLink) to what the setter touches.
    static std::shared_ptr<Tweener<float>> To(std::function<float()> get, std::function<void(const float&)> set,
                                              float to, float duration);
    static std::shared_ptr<Tweener<glm::vec2>> To(std::function<glm::vec2()> get,
                                                  std::function<void(const glm::vec2&)> set, glm::vec2 to,
                                                  float duration);
    static std::shared_ptr<Tweener<glm::vec3>> To(std::function<glm::vec3()> get,
                                                  std::function<void(const glm::vec3&)> set, glm::vec3 to,
                                                  float duration);
    static std::shared_ptr<Tweener<Color>> To(std::function<Color()> get, std::function<void(const Color&)> set,
                                              Color to, float duration);

    static std::shared_ptr<engine::Sequence> Sequence();
};

}  // namespace engine
