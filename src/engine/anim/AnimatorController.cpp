/*
 * Holds the animation data and answers the questions the Animator asks of it: values at a time,
 * clip lengths, frames and indices by name. OnLoaded sorts the keys and throws on names that are
 * duplicated or refer to nothing, and the sampling code depends on that key order. Playback passes
 * its running time through ClipTime first and gives the result to the curves and FrameAt. States
 * and parameters are referred to by index, with -1 for none.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

// Cubic Hermite between keys a and b, with slopes from their neighbours.
template <class T, class Get>
T SampleKeys(const std::vector<AnimationKey>& keys, float time, Get get) {
    // Needs keys in ascending time. No keys give a zero value, and times outside the keys hold the
    // nearest end key instead of extrapolating.
    if (keys.empty()) {
        return T{};
    }
    if (time <= keys.front().time || keys.size() == 1) {
        return get(keys.front());
    }
    if (time >= keys.back().time) {
        return get(keys.back());
    }
    // The time lies strictly between the first and last key here, so the scan stops inside the
    // list and i - 1 is valid.
    size_t i = 1;
    while (keys[i].time < time) {
        ++i;
    }
    const AnimationKey& a = keys[i - 1];
    const AnimationKey& b = keys[i];
    // The lower bound keeps the divisions finite for keys that lie almost at the same time.
    float span = std::max(1e-6f, b.time - a.time);
    float s = (time - a.time) / span;
    // The slope is measured per segment, hence the span factor. With keys at 0, 1 and 3 seconds
    // and outer values 0 and 6, the middle key has slope 2 in the 1 second segment and 4 in the 2
    // second one. Both are 2 per second, so the speed doesn't jump at the key.
    auto slope = [&](size_t k) -> T {
        if (k == 0 || k + 1 >= keys.size()) {
            return T{};
        }
        float width = std::max(1e-6f, keys[k + 1].time - keys[k - 1].time);
        return (get(keys[k + 1]) - get(keys[k - 1])) * (span / width);
    };
    // At s = 0.5 the two values weigh 0.5 each and the slopes 0.125 and -0.125; at s = 0 or 1 only
    // the key's own value remains.
    float s2 = s * s;
    float s3 = s2 * s;
    return get(a) * (2 * s3 - 3 * s2 + 1) + slope(i - 1) * (s3 - 2 * s2 + s) + get(b) * (-2 * s3 + 3 * s2) +
           slope(i) * (s3 - s2);
}

void Require(bool condition, const std::string& message) {
    if (!condition) {
        throw GameError(message);
    }
}

}  // namespace

void AnimationKey::Bind(FieldBinder& binder) {
    binder.Field("_time", time);
    binder.Field("_value", value);
    binder.Field("_color", color);
}

void AnimationCurve::Bind(FieldBinder& binder) {
    binder.Field("_path", path);
    binder.Field("_property", property);
    binder.Field("_keys", keys);
}

glm::vec3 AnimationCurve::SampleValue(float time) const {
    return SampleKeys<glm::vec3>(keys, time, [](const AnimationKey& key) { return key.value; });
}

Color AnimationCurve::SampleColor(float time) const {
    glm::vec4 sampled = SampleKeys<glm::vec4>(keys, time, [](const AnimationKey& key) { return key.color.ToVec4(); });
    // The smooth curve can overshoot its keys, so the channels are brought back to 0 to 1.
    auto unit = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {unit(sampled.r), unit(sampled.g), unit(sampled.b), unit(sampled.a)};
}

void AnimationClip::Bind(FieldBinder& binder) {
    binder.Field("_frameRate", frameRate);
    binder.Field("_loop", loop);
    binder.Field("_length", length);
    binder.Field("_frames", frames);
    binder.Field("_framesPath", framesPath);
    binder.Field("_curves", curves);
}

// A set length wins. Otherwise the longer part counts: 6 frames at 12 per second last 0.5 seconds,
// but a last key at 0.8 makes it 0.8. Reading only the last key relies on sorted keys.
float AnimationClip::Length() const {
    if (length > 0) {
        return length;
    }
    float longest = frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0.0f;
    for (const AnimationCurve& curve : curves) {
        if (!curve.keys.empty()) {
            longest = std::max(longest, curve.keys.back().time);
        }
    }
    return longest;
}

float AnimationClip::ClipTime(float stateTime) const {
    float clipLength = Length();
    if (clipLength <= 0) {
        return 0;
    }
    if (loop) {
        // fmod keeps the sign of the time, which is negative when a state plays backwards. In a 2
        // second clip, 5 becomes 1, and -0.5 becomes 1.5.
        float wrapped = std::fmod(stateTime, clipLength);
        return wrapped < 0 ? wrapped + clipLength : wrapped;
    }
    return std::clamp(stateTime, 0.0f, clipLength);
}

int32_t AnimationClip::FrameAt(float time) const {
    if (frames.empty()) {
        return -1;
    }
    auto count = static_cast<int32_t>(frames.size());
    auto index = static_cast<int32_t>(std::floor(time * frameRate));
    // With 4 frames at 12 per second, 0.5 seconds gives index 6: looping shows frame 2, otherwise
    // the last frame, 3, stays. The clamp also covers the exact end of a clip, where the index
    // equals the count.
    return loop ? ((index % count) + count) % count : std::clamp(index, 0, count - 1);
}

void AnimatorParameter::Bind(FieldBinder& binder) {
    binder.Field("_name", name);
    binder.Field("_type", type);
    binder.Field("_defaultBool", defaultBool);
    binder.Field("_defaultFloat", defaultFloat);
}

void AnimatorCondition::Bind(FieldBinder& binder) {
    binder.Field("_parameter", parameter);
    binder.Field("_mode", mode);
    binder.Field("_threshold", threshold);
}

void AnimatorTransition::Bind(FieldBinder& binder) {
    binder.Field("_from", from);
    binder.Field("_to", to);
    binder.Field("_duration", duration);
    binder.Field("_exitTime", exitTime);
    binder.Field("_conditions", conditions);
}

void AnimatorState::Bind(FieldBinder& binder) {
    binder.Field("_name", name);
    binder.Field("_clip", clip);
    binder.Field("_speed", speed);
    binder.Field("_speedParameter", speedParameter);
}

void AnimatorController::Bind(FieldBinder& binder) {
    binder.Field("_states", _states);
    binder.Field("_parameters", _parameters);
    binder.Field("_transitions", _transitions);
    binder.Field("_defaultState", _defaultState);
}

// State and parameter names are gathered in full before anything that refers to them is checked,
// so a transition may name a state listed later. SetStates alone neither sorts nor checks, so
// states given that way need their keys in time order already.
void AnimatorController::OnLoaded() {
    std::set<std::string> names;
    for (AnimatorState& state : _states) {
        Require(!state.name.empty(), "AnimatorController: a state has no name");
        Require(names.insert(state.name).second, "AnimatorController: two states are named " + state.name);
        for (AnimationCurve& curve : state.clip.curves) {
            // A stable sort keeps keys with equal times in the order they were listed.
            std::stable_sort(curve.keys.begin(), curve.keys.end(),
                             [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
        }
    }
    std::set<std::string> parameters;
    for (const AnimatorParameter& parameter : _parameters) {
        Require(parameters.insert(parameter.name).second,
                "AnimatorController: two parameters are named " + parameter.name);
    }
    for (const AnimatorState& state : _states) {
        // The Animator uses the found index for the speed parameter without testing it for -1, so
        // an unknown name has to be refused here.
        Require(state.speedParameter.empty() || parameters.contains(state.speedParameter),
                "AnimatorController: state " + state.name + " has an unknown speed parameter " + state.speedParameter);
    }
    Require(_defaultState.empty() || names.contains(_defaultState),
            "AnimatorController: no state named " + _defaultState + " to start in");
    for (const AnimatorTransition& transition : _transitions) {
        // An empty source is let through as it stands for any state; an empty target is refused,
        // since no state may have an empty name.
        Require(transition.from.empty() || names.contains(transition.from),
                "AnimatorController: a transition comes from an unknown state " + transition.from);
        Require(names.contains(transition.to),
                "AnimatorController: a transition goes to an unknown state " + transition.to);
        for (const AnimatorCondition& condition : transition.conditions) {
            Require(parameters.contains(condition.parameter),
                    "AnimatorController: a transition tests an unknown parameter " + condition.parameter);
        }
    }
}

// An unset or unknown name falls back to index 0; -1 is left for a controller without states.
int32_t AnimatorController::defaultState() const {
    if (_states.empty()) {
        return -1;
    }
    int32_t named = FindState(_defaultState);
    return named >= 0 ? named : 0;
}

int32_t AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name == name) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// The position found is also the index into the Animator's value arrays, so the parameter order
// must not change once an Animator has prepared.
int32_t AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].name == name) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

}  // namespace engine
