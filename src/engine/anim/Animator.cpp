/*
 * Turns the states of an AnimatorController into poses on the parts of one object. Prepare runs at
 * the first play, parameter write or evaluation and looks up the parts, their rest values and the
 * parameter defaults. Enter changes the state and keeps the shown pose as the start of a blend.
 * Evaluate moves time on, lets ApplyTransitions pick a new state and then has WritePose write the
 * bound properties. The value arrays _bools and _floats are indexed by the controller's parameter
 * index, so they belong to the controller that was prepared.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// The list holds plain pointers in the order of enabling; OnEnable and OnDisable must stay paired,
// or a pointer is listed twice or outlives its animator.
std::vector<Animator*>& Enabled() {
    static std::vector<Animator*> animators;
    return animators;
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void Animator::Bind(FieldBinder& binder) {
    binder.Field("_controller", _controller);
    binder.Field("_speed", _speed);
    binder.Field("_unscaledTime", _unscaledTime);
}

void Animator::OnEnable() {
    Enabled().push_back(this);
}

void Animator::OnDisable() {
    std::erase(Enabled(), this);
}

// This is the live list, not a copy: enabling or disabling an animator while walking it
// invalidates the iterators.
const std::vector<Animator*>& Animator::allAnimators() {
    return Enabled();
}

// Drops what was looked up under the old controller. The next Prepare takes the parts' poses at
// that moment as their rest pose and starts from the new controller's parameter defaults.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    _controller = std::move(controller);
    _prepared = false;
    _bindings.clear();
    _frameTargets.clear();
    _state = -1;
}

void Animator::Warn(const std::string& what) const {
    // insert reports true only for a text not seen before, so a problem met on every frame is
    // logged once per animator.
    if (_warned.insert(what).second) {
        Log::Warning("Animator on {}: {}", gameObject().name(), what);
    }
}

Transform* Animator::Resolve(const std::string& path) {
    Transform* found = path.empty() ? &transform() : transform().Find(path);
    if (found == nullptr) {
        Warn("no part at " + path);
    }
    return found;
}

Animator::Binding* Animator::FindBinding(const std::string& path, CurveProperty property) {
    for (Binding& binding : _bindings) {
        if (binding.path == path && binding.property == property) {
            return &binding;
        }
    }
    return nullptr;
}

// Binds every part any state animates, once, remembering its pose as the rest pose.
void Animator::Prepare() {
    // Without a controller _prepared stays false, so a controller set later is still prepared on
    // the next call.
    if (_prepared || _controller == nullptr) {
        return;
    }
    _prepared = true;
    for (const AnimatorState& state : _controller->states()) {
        for (const AnimationCurve& curve : state.clip.curves) {
            // States that animate the same property of the same part share one binding, so a blend
            // between them has one start pose and one rest pose.
            if (FindBinding(curve.path, curve.property) != nullptr) {
                continue;
            }
            Transform* part = Resolve(curve.path);
            if (part == nullptr) {
                continue;
            }
            Binding binding{curve.path, curve.property, part};
            switch (curve.property) {
                case CurveProperty::Position:
                    binding.rest = part->localPosition();
                    break;
                case CurveProperty::Rotation:
                    binding.rest = part->localEulerAngles();
                    break;
                case CurveProperty::Scale:
                    binding.rest = part->localScale();
                    break;
                case CurveProperty::Tint:
                    binding.sprite = part->gameObject().GetComponent<SpriteRenderer>();
                    if (binding.sprite == nullptr) {
                        Warn("no SpriteRenderer to tint at " + curve.path);
                        // This continues the curve loop, past the push_back below, so a Tint
                        // binding in the list has a sprite and WritePose can use it unchecked.
                        continue;
                    }
                    binding.restColor = binding.sprite->color();
                    break;
            }
            // Starting with the rest pose as the shown one lets a cross-fade requested before the
            // first written pose blend from rest.
            binding.shown = binding.from = binding.rest;
            binding.shownColor = binding.fromColor = binding.restColor;
            _bindings.push_back(binding);
        }
        if (!state.clip.frames.empty()) {
            // Several states may drive frames on one path; a second target would only write the
            // same sprite again.
            bool known = std::any_of(_frameTargets.begin(), _frameTargets.end(),
                                     [&](const FrameTarget& target) { return target.path == state.clip.framesPath; });
            Transform* part = known ? nullptr : Resolve(state.clip.framesPath);
            if (part != nullptr) {
                if (auto* sprite = part->gameObject().GetComponent<SpriteRenderer>()) {
                    _frameTargets.push_back({state.clip.framesPath, sprite, sprite->sprite(), sprite->sprite()});
                } else {
                    Warn("no SpriteRenderer for frames at " + state.clip.framesPath);
                }
            }
        }
    }
    // Both arrays get an entry for every parameter, whatever its type, so one parameter index fits
    // either of them.
    _bools.clear();
    _floats.clear();
    for (const AnimatorParameter& parameter : _controller->parameters()) {
        _bools.push_back(parameter.defaultBool);
        _floats.push_back(parameter.defaultFloat);
    }
    _state = _controller->defaultState();
    _stateTime = 0;
    // A zero duration gives the default state full weight at once, with no blend into it.
    _fadeDuration = 0;
}

bool Animator::HasState(std::string_view name) const {
    return _controller != nullptr && _controller->FindState(name) >= 0;
}

void Animator::Enter(int32_t state, float seconds, float fade) {
    // The pose on screen now is where the blend starts, even in the middle of another blend.
    for (Binding& binding : _bindings) {
        binding.from = binding.shown;
        binding.fromColor = binding.shownColor;
    }
    for (FrameTarget& target : _frameTargets) {
        // The sprite is read back from the renderer because a target keeps no record of the frame
        // last shown.
        target.from = target.sprite->sprite();
    }
    _state = state;
    _stateTime = seconds;
    _fadeDuration = std::max(0.0f, fade);
    _fadeElapsed = 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Prepare();
    int32_t index = _controller != nullptr ? _controller->FindState(state) : -1;
    if (index < 0) {
        Warn("no state named " + std::string(state));
        return;
    }
    // The start is a fraction of the clip: 0.5 in a 2 second clip enters at 1 second. The zero
    // fade makes the pose written next the state's own.
    Enter(index, normalizedTime * _controller->states()[index].clip.Length(), 0);
    WritePose();
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds) {
    Prepare();
    int32_t index = _controller != nullptr ? _controller->FindState(state) : -1;
    if (index < 0) {
        Warn("no state named " + std::string(state));
        return;
    }
    // No pose is written here, so the blend becomes visible with the next Evaluate. Even a fade of
    // 0 seconds waits for it.
    Enter(index, 0, seconds);
}

// Gives the index only when both name and type match. An index of 0 or more also proves that there
// is a controller, which the getters rely on when they read its parameters.
int32_t Animator::Parameter(std::string_view name, ParameterType type) const {
    int32_t index = _controller != nullptr ? _controller->FindParameter(name) : -1;
    if (index < 0 || _controller->parameters()[index].type != type) {
        Warn("no " + std::string(type == ParameterType::Bool ? "bool" : "float") + " parameter named " +
             std::string(name));
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    // Preparing has to come first, since it fills the arrays with defaults and would wipe out a
    // value stored before it.
    Prepare();
    if (int32_t index = Parameter(name, ParameterType::Bool); index >= 0) {
        _bools[index] = value;
    }
}

bool Animator::GetBool(std::string_view name) const {
    int32_t index = Parameter(name, ParameterType::Bool);
    if (index < 0) {
        return false;
    }
    // A const getter can't prepare, so before that it answers with the default that Prepare would
    // store.
    return _prepared ? _bools[index] : _controller->parameters()[index].defaultBool;
}

void Animator::SetFloat(std::string_view name, float value) {
    Prepare();
    if (int32_t index = Parameter(name, ParameterType::Float); index >= 0) {
        _floats[index] = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    int32_t index = Parameter(name, ParameterType::Float);
    if (index < 0) {
        return 0;
    }
    return _prepared ? _floats[index] : _controller->parameters()[index].defaultFloat;
}

// The view points into the controller's state name, so it must not be kept beyond the controller.
std::string_view Animator::currentStateName() const {
    if (_controller == nullptr) {
        return {};
    }
    int32_t state = _prepared ? _state : _controller->defaultState();
    return state >= 0 ? std::string_view(_controller->states()[state].name) : std::string_view();
}

float Animator::normalizedTime() const {
    if (!_prepared || _state < 0) {
        return 0;
    }
    float length = _controller->states()[_state].clip.Length();
    // The time isn't wrapped: 5 seconds into a looping 2 second clip gives 2.5. A clip without
    // length gives 0.
    return length > 0 ? _stateTime / length : 0;
}

// If and IfNot also accept a float, taking any value but 0 as true. Greater and Less are strict,
// so a value equal to the threshold meets neither.
bool Animator::Holds(const AnimatorCondition& condition) const {
    int32_t index = _controller->FindParameter(condition.parameter);
    if (index < 0) {
        return false;
    }
    bool isBool = _controller->parameters()[index].type == ParameterType::Bool;
    switch (condition.mode) {
        case ConditionMode::If:
            return isBool ? _bools[index] : _floats[index] != 0;
        case ConditionMode::IfNot:
            return isBool ? !_bools[index] : _floats[index] == 0;
        case ConditionMode::Greater:
            return _floats[index] > condition.threshold;
        case ConditionMode::Less:
            return _floats[index] < condition.threshold;
    }
    return false;
}

// Transitions are tried in the controller's order and the first that fits wins, so at most one is
// taken per Evaluate.
void Animator::ApplyTransitions() {
    const auto& states = _controller->states();
    for (const AnimatorTransition& transition : _controller->transitions()) {
        int32_t to = _controller->FindState(transition.to);
        // Skipping transitions into the current state keeps one from any state from restarting it
        // on each frame while its conditions hold.
        if (to == _state || (!transition.from.empty() && transition.from != states[_state].name)) {
            continue;
        }
        // A clip without length reports 0 here, so a transition with an exit time doesn't leave
        // such a state.
        if (transition.exitTime > 0 && normalizedTime() < transition.exitTime) {
            continue;
        }
        // all_of is true for an empty list, so a transition without conditions fires as soon as
        // its exit time, if any, is reached.
        if (std::all_of(transition.conditions.begin(), transition.conditions.end(),
                        [&](const AnimatorCondition& condition) { return Holds(condition); })) {
            Enter(to, 0, transition.duration);
            return;
        }
    }
}

void Animator::Evaluate(float seconds) {
    Prepare();
    // The state is -1 without a controller or with one that has no states; the lookups below need
    // a valid index.
    if (_state < 0) {
        return;
    }
    const AnimatorState& state = _controller->states()[_state];
    float rate = state.speed * _speed;
    if (!state.speedParameter.empty()) {
        rate *= _floats[_controller->FindParameter(state.speedParameter)];
    }
    _stateTime += seconds * rate;
    // The fade runs on the given seconds, not on the scaled rate, so a slowed or stopped state
    // still fades in on time.
    _fadeElapsed += seconds;
    // Transitions are tested after time moves on and before the pose is written, so a new state
    // starts its blend in this same call.
    ApplyTransitions();
    WritePose();
}

void Animator::WritePose() {
    const AnimationClip& clip = _controller->states()[_state].clip;
    float time = clip.ClipTime(_stateTime);
    // For a fade of 0.2 seconds with 0.05 elapsed the weight is 0.25; it stays at 1 once the fade
    // is over.
    float weight = _fadeDuration > 0 ? std::min(1.0f, _fadeElapsed / _fadeDuration) : 1.0f;
    // Bindings the clip doesn't animate are written too, with their rest value as the target;
    // otherwise they would keep the pose of the previous state.
    for (Binding& binding : _bindings) {
        auto curve = std::find_if(clip.curves.begin(), clip.curves.end(), [&](const AnimationCurve& c) {
            return c.path == binding.path && c.property == binding.property;
        });
        bool animated = curve != clip.curves.end();
        if (binding.property == CurveProperty::Tint) {
            Color target = animated ? curve->SampleColor(time) : binding.restColor;
            binding.shownColor = Mix(binding.fromColor, target, weight);
            binding.sprite->SetColor(binding.shownColor);
            continue;
        }
        glm::vec3 target = animated ? curve->SampleValue(time) : binding.rest;
        glm::vec3 change = target - binding.from;
        if (binding.property == CurveProperty::Rotation && weight < 1) {
            // Blend angles the short way round: 350° and -10° are the same pose.
            change = glm::vec3(std::remainder(change.x, 360.0f), std::remainder(change.y, 360.0f),
                               std::remainder(change.z, 360.0f));
        }
        // At full weight the target itself is written. Going from 350 to 20 degrees, the short
        // change is 30, so half way shows 365, and the end shows 20 instead of 380.
        binding.shown = weight < 1 ? binding.from + change * weight : target;
        switch (binding.property) {
            case CurveProperty::Position:
                binding.transform->SetLocalPosition(binding.shown);
                break;
            case CurveProperty::Rotation:
                binding.transform->SetLocalRotation(glm::quat(glm::radians(binding.shown)));
                break;
            case CurveProperty::Scale:
                binding.transform->SetLocalScale(binding.shown);
                break;
            case CurveProperty::Tint:
                break;
        }
    }
    for (FrameTarget& target : _frameTargets) {
        std::shared_ptr<Image> frame = target.rest;
        if (clip.framesPath == target.path) {
            int32_t index = clip.FrameAt(time);
            // The index is -1 when the clip has no frames. Its empty path can still match a target
            // on the object itself, which then shows its rest sprite.
            if (index >= 0) {
                frame = clip.frames[index];
            }
        }
        // Frames can't blend: the new state's frame shows from the fade's midpoint.
        target.sprite->SetSprite(weight >= 0.5f ? frame : target.from);
    }
}

}  // namespace engine
