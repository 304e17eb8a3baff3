#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Image;
class SpriteRenderer;
class Transform;

// Plays an AnimatorController on its object's parts. Play() switches state at once;
// CrossFadeInFixedTime() blends from the pose shown now to the new state over the given seconds. Parts a
// state doesn't animate return to the pose they had when the animator first touched them. Poses are written
// once a frame by the AnimatorSystem, after the updates.
class Animator : public Component {
public:
    void Bind(FieldBinder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<AnimatorController>& controller() const { return _controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);
    float speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }
    bool unscaledTime() const { return _unscaledTime; }

    bool HasState(std::string_view name) const;
    // An unknown state is warned about (once per name) and ignored.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFadeInFixedTime(std::string_view state, float seconds);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // The state playing (the one faded to during a cross-fade); empty without a controller.
    std::string_view currentStateName() const;
    bool IsInTransition() const { return _fadeDuration > 0 && _fadeElapsed < _fadeDuration; }
    // Time in the current state as a fraction of its clip's length (beyond 1 once a clip has played through).
    float normalizedTime() const;

    // Advances by `seconds` and writes the pose.
    void Evaluate(float seconds);

    static const std::vector<Animator*>& allAnimators();

private:
    struct Binding {
        std::string path;
        CurveProperty property;
        Transform* transform = nullptr;
        SpriteRenderer* sprite = nullptr;
        glm::vec3 rest{0.0f};
        Color restColor = Color::White();
        glm::vec3 from{0.0f};  // the pose when the running cross-fade began
        Color fromColor = Color::White();
        glm::vec3 shown{0.0f};  // last written
        Color shownColor = Color::White();
    };
    struct FrameTarget {
        std::string path;
        SpriteRenderer* sprite = nullptr;
        std::shared_ptr<Image> rest;
        std::shared_ptr<Image> from;
    };

    void Prepare();
    Binding* FindBinding(const std::string& path, CurveProperty property);
    Transform* Resolve(const std::string& path);
    void Enter(int32_t state, float seconds, float fade);
    void ApplyTransitions();
    bool Holds(const AnimatorCondition& condition) const;
    void WritePose();
    int32_t Parameter(std::string_view name, ParameterType type) const;
    void Warn(const std::string& what) const;

    std::shared_ptr<AnimatorController> _controller;
    float _speed = 1;
    bool _unscaledTime = false;

    bool _prepared = false;
    std::vector<Binding> _bindings;
    std::vector<FrameTarget> _frameTargets;
    std::vector<bool> _bools;
    std::vector<float> _floats;
    int32_t _state = -1;
    float _stateTime = 0;
    float _fadeDuration = 0;
    float _fadeElapsed = 0;
    mutable std::set<std::string> _warned;
};

}  // namespace engine
