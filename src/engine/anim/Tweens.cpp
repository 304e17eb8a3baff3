/*
 * Builds tweens and hands them to the current TweenSystem, which plays them. Simple values go
 * through Tweener with a getter, a setter and a blend function; rotation and shaking have their
 * own classes, which read the start value in Begin and write a new one in each Apply. Makers that
 * take a Transform or Component link the tween to its object, because the tween doesn't keep that
 * object alive. Those that take a getter and setter leave linking to the caller. With no current
 * system, a maker throws GameError.
 */
#include "engine/anim/Tweens.h"

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/TweenSystem.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"
#include "engine/render/IHasAlpha.h"

namespace engine {
namespace {

template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

Color LerpColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The shared steps of the plain value makers. A null `link` leaves the tween unlinked; linking
// comes before Add because the pointer is moved away there.
template <class T>
std::shared_ptr<Tweener<T>> Make(std::function<T()> get, std::function<void(const T&)> set, T to, float duration,
                                 GameObject* link) {
    auto tween = std::make_shared<Tweener<T>>(std::move(get), std::move(set), to, duration, Lerp<T>);
    if (link != nullptr) {
        tween->SetLink(*link);
    }
    return TweenSystem::Current().Add(std::move(tween));
}

// Turns through Euler angles as written, or along the shortest arc to the target orientation.
class RotateTween final : public Tween {
public:
    RotateTween(Transform& target, glm::vec3 euler, float duration, RotateMode mode, bool local)
        : Tween(duration), _target(target), _toEuler(euler), _mode(mode), _local(local) {}

protected:
    void Begin() override {
        // Both forms of the start are kept: FastBeyond360 blends the angles, the other modes work
        // from the quaternion.
        _fromEuler = _local ? _target.localEulerAngles() : _target.eulerAngles();
        _from = _local ? _target.localRotation() : _target.rotation();
        _to = glm::quat(glm::radians(_toEuler));
    }
    void Apply(float t) override {
        glm::quat rotation;
        switch (_mode) {
            case RotateMode::Fast:
                // slerp takes the shorter arc: from 350° to 10° about y it turns 20° forward,
                // whatever the numbers say.
                rotation = glm::slerp(_from, _to, t);
                break;
            case RotateMode::FastBeyond360:
                // Blending the angles themselves keeps direction and whole turns: from 350° to 10°
                // about y it goes back through 180° at t = 0.5.
                rotation = glm::quat(glm::radians(Lerp(_fromEuler, _toEuler, t)));
                break;
            case RotateMode::LocalAxisAdd:
                // Multiplying on the right turns about the object's own axes. The angles are
                // scaled before the quaternion is made, so 720° about y at t = 0.5 is one full
                // turn; a blend of end orientations would lose it.
                rotation = _from * glm::quat(glm::radians(_toEuler * t));
                break;
        }
        if (_local) {
            _target.SetLocalRotation(rotation);
        } else {
            _target.SetRotation(rotation);
        }
    }

private:
    Transform& _target;
    // A target for Fast and FastBeyond360, but an amount to add for LocalAxisAdd.
    glm::vec3 _toEuler;
    glm::vec3 _fromEuler{0.0f};
    glm::quat _from{1, 0, 0, 0};
    glm::quat _to{1, 0, 0, 0};
    RotateMode _mode;
    bool _local;
};

// Moves a value along a path of random offsets planned once in Begin. The path starts and ends at
// zero, so the value leaves from its origin and returns to it.
class ShakeTween final : public Tween {
public:
    ShakeTween(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set, float duration,
               glm::vec3 strength, int32_t vibrato, float randomness, bool fadeOut)
        : Tween(duration),
          _get(std::move(get)),
          _set(std::move(set)),
          _strength(strength),
          _vibrato(vibrato),
          _randomness(randomness),
          _fadeOut(fadeOut) {
        SetEase(Ease::Linear);
    }

protected:
    void Begin() override {
        _origin = _get();
        // At least 2, so that even a very short shake has a displaced point between the two zeros.
        // Vibrato 10 over 0.5 seconds gives 5 shakes: four random points, six points in all, five
        // equal stretches.
        int32_t shakes = std::max(2, static_cast<int32_t>(std::lround(static_cast<float>(_vibrato) * duration())));
        _points.assign(1, glm::vec3(0.0f));
        float angle = Random::Range(0.0f, 360.0f);
        for (int32_t i = 1; i < shakes; ++i) {
            // With 5 shakes the factors run 1, 0.8, 0.6, 0.4; the closing zero point finishes the
            // fade.
            float decay = _fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(shakes) : 1.0f;
            float a = glm::radians(angle);
            float reach = decay * Random::Range(0.5f, 1.0f);
            _points.push_back(glm::vec3(std::cos(a) * _strength.x, std::sin(a) * _strength.y,
                                        Random::Range(-1.0f, 1.0f) * _strength.z) *
                              reach);
            // Roughly back the other way each time, so the shake jitters instead of drifting.
            angle += 180.0f + Random::Range(-_randomness, _randomness);
        }
        _points.push_back(glm::vec3(0.0f));
    }
    void Apply(float t) override {
        // Clamped so that an overshooting ease can't index outside the path. With six points, t =
        // 0.5 gives 2.5: halfway between points 2 and 3.
        float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(_points.size() - 1);
        // At t = 1 the position is the last point itself, so the index is held one stretch back (4
        // with six points) and `within` becomes 1; otherwise index + 1 would run off the end.
        size_t index = std::min(static_cast<size_t>(at), _points.size() - 2);
        float within = at - static_cast<float>(index);
        _set(_origin + Lerp(_points[index], _points[index + 1], within));
    }

private:
    std::function<glm::vec3()> _get;
    std::function<void(const glm::vec3&)> _set;
    glm::vec3 _strength;
    int32_t _vibrato;
    float _randomness;
    bool _fadeOut;
    glm::vec3 _origin{0.0f};
    std::vector<glm::vec3> _points;
};

}  // namespace

std::shared_ptr<Tweener<glm::vec3>> Tweens::Move(Transform& target, glm::vec3 to, float duration) {
    return Make<glm::vec3>([&target] { return target.position(); },
                           [&target](const glm::vec3& value) { target.SetPosition(value); }, to, duration,
                           &target.gameObject());
}

std::shared_ptr<Tweener<glm::vec3>> Tweens::LocalMove(Transform& target, glm::vec3 to, float duration) {
    return Make<glm::vec3>([&target] { return target.localPosition(); },
                           [&target](const glm::vec3& value) { target.SetLocalPosition(value); }, to, duration,
                           &target.gameObject());
}

std::shared_ptr<Tweener<glm::vec3>> Tweens::Scale(Transform& target, glm::vec3 to, float duration) {
    return Make<glm::vec3>([&target] { return target.localScale(); },
                           [&target](const glm::vec3& value) { target.SetLocalScale(value); }, to, duration,
                           &target.gameObject());
}

std::shared_ptr<Tweener<glm::vec3>> Tweens::Scale(Transform& target, float to, float duration) {
    return Scale(target, glm::vec3(to), duration);
}

std::shared_ptr<Tween> Tweens::Rotate(Transform& target, glm::vec3 euler, float duration, RotateMode mode) {
    auto tween = std::make_shared<RotateTween>(target, euler, duration, mode, false);
    tween->SetLink(target.gameObject());
    return TweenSystem::Current().Add(std::shared_ptr<Tween>(tween));
}

std::shared_ptr<Tween> Tweens::LocalRotate(Transform& target, glm::vec3 euler, float duration, RotateMode mode) {
    auto tween = std::make_shared<RotateTween>(target, euler, duration, mode, true);
    tween->SetLink(target.gameObject());
    return TweenSystem::Current().Add(std::shared_ptr<Tween>(tween));
}

std::shared_ptr<Tweener<float>> Tweens::Fade(Component& target, float to, float duration) {
    // A cast across to an interface the component may not have; null means no alpha, which is
    // refused before a tween is made.
    auto* faded = dynamic_cast<IHasAlpha*>(&target);
    if (faded == nullptr) {
        throw GameError("Fade: " + target.gameObject().name() + " has no alpha to fade");
    }
    auto tween = std::make_shared<Tweener<float>>([faded] { return faded->alpha(); },
                                                  [faded](const float& value) { faded->SetAlpha(value); }, to, duration,
                                                  Lerp<float>);
    tween->SetLink(target.gameObject(), &target);
    return TweenSystem::Current().Add(std::move(tween));
}

std::shared_ptr<Tween> Tweens::Shake(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                                     float duration, glm::vec3 strength, int32_t vibrato, float randomness,
                                     bool fadeOut) {
    auto tween =
        std::make_shared<ShakeTween>(std::move(get), std::move(set), duration, strength, vibrato, randomness, fadeOut);
    return TweenSystem::Current().Add(std::shared_ptr<Tween>(tween));
}

std::shared_ptr<Tween> Tweens::ShakePosition(Transform& target, float duration, glm::vec3 strength, int32_t vibrato,
                                             float randomness, bool fadeOut) {
    // Works in local space around the position read in Begin, so other moves of the object during
    // the shake are overwritten at the next step.
    auto tween = Shake([&target] { return target.localPosition(); },
                       [&target](const glm::vec3& value) { target.SetLocalPosition(value); }, duration, strength,
                       vibrato, randomness, fadeOut);
    // Shake has already added the tween, but it isn't advanced before a later tick, so linking
    // here is in time.
    tween->SetLink(target.gameObject());
    return tween;
}

std::shared_ptr<Tweener<float>> Tweens::To(std::function<float()> get, std::function<void(const float&)> set, float to,
                                           float duration) {
    return Make<float>(std::move(get), std::move(set), to, duration, nullptr);
}

std::shared_ptr<Tweener<glm::vec2>> Tweens::To(std::function<glm::vec2()> get,
                                               std::function<void(const glm::vec2&)> set, glm::vec2 to,
                                               float duration) {
    return Make<glm::vec2>(std::move(get), std::move(set), to, duration, nullptr);
}

std::shared_ptr<Tweener<glm::vec3>> Tweens::To(std::function<glm::vec3()> get,
                                               std::function<void(const glm::vec3&)> set, glm::vec3 to,
                                               float duration) {
    return Make<glm::vec3>(std::move(get), std::move(set), to, duration, nullptr);
}

std::shared_ptr<Tweener<Color>> Tweens::To(std::function<Color()> get, std::function<void(const Color&)> set, Color to,
                                           float duration) {
    // Built here because Make always blends with Lerp, while colours go channel by channel through
    // LerpColor.
    auto tween = std::make_shared<Tweener<Color>>(std::move(get), std::move(set), to, duration, LerpColor);
    return TweenSystem::Current().Add(std::move(tween));
}

// Added before the caller has put anything in it. The type is qualified because inside Tweens the
// plain name means this method.
std::shared_ptr<engine::Sequence> Tweens::Sequence() {
    return TweenSystem::Current().Add(std::make_shared<engine::Sequence>());
}

}  // namespace engine
