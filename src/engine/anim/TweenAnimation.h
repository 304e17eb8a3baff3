#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Component.h"
#include "engine/data/Color.h"
#include "engine/data/EnumNames.h"

namespace engine {

class Transform;

enum class TweenStepType { Move, LocalMove, Scale, Rotate, LocalRotate, Fade, ShakePosition, Tint, Interval };
inline std::span<const EnumName> EnumNames(TweenStepType) {
    static constexpr EnumName names[] = {{"Move", 0},          {"LocalMove", 1},   {"Scale", 2},
                                         {"Rotate", 3},        {"LocalRotate", 4}, {"Fade", 5},
                                         {"ShakePosition", 6}, {"Tint", 7},        {"Interval", 8}};
    return names;
}

// One step of a designer-made tween. `_endValue` is the position, scale or Euler angles to reach, the
// shake's strength, or (x) the alpha to fade to; `_color` the tint to reach. A joined step runs with the
// step before it instead of after it.
struct TweenStep {
    TweenStepType type = TweenStepType::Move;
    Transform* target = nullptr;  // the animation's own object when not set
    glm::vec3 endValue{0.0f};
    Color color = Color::White();
    float duration = 1;
    Ease ease = kDefaultEase;
    bool join = false;
    bool relative = false;
    RotateMode rotateMode = RotateMode::Fast;
    int32_t vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
    void Bind(FieldBinder& binder);
};

// A tween set up in a scene file: one step plays as a tween, several as a sequence. Plays when the object
// starts (unless `_autoPlay` is off) and stops when it is disabled.
class TweenAnimation : public Component {
public:
    void Bind(FieldBinder& binder) override;
    void Start() override;
    void OnDisable() override;

    // Builds the tween afresh and plays it (killing the one playing).
    void Play();
    void Kill(bool complete = false);
    const TweenPtr& tween() const { return _tween; }
    std::vector<TweenStep>& steps() { return _steps; }

private:
    TweenPtr MakeStep(const TweenStep& step);

    std::vector<TweenStep> _steps;
    int32_t _loops = 1;
    LoopType _loopType = LoopType::Restart;
    float _delay = 0;
    bool _unscaledTime = false;
    bool _autoPlay = true;
    TweenPtr _tween;
};

}  // namespace engine
