#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/data/Color.h"
#include "engine/data/DataAsset.h"
#include "engine/data/EnumNames.h"

namespace engine {

class FieldBinder;
class Image;

// What a curve animates on the object at its path: local position, rotation (Euler degrees), local scale,
// or the tint of its SpriteRenderer.
enum class CurveProperty { Position, Rotation, Scale, Tint };
inline std::span<const EnumName> EnumNames(CurveProperty) {
    static constexpr EnumName names[] = {{"Position", 0}, {"Rotation", 1}, {"Scale", 2}, {"Tint", 3}};
    return names;
}

struct AnimationKey {
    float time = 0;                // seconds into the clip
    glm::vec3 value{0.0f};         // position, Euler degrees or scale
    Color color = Color::White();  // for tints
    void Bind(FieldBinder& binder);
};

// Keys of one property of one part, passed through smoothly (each key's slope follows its neighbours;
// the first and last are flat).
struct AnimationCurve {
    std::string path;  // a child of the animator's object by names ("body/eyes"); empty: the object itself
    CurveProperty property = CurveProperty::Position;
    std::vector<AnimationKey> keys;
    void Bind(FieldBinder& binder);

    glm::vec3 SampleValue(float time) const;
    Color SampleColor(float time) const;
};

// A sprite-frame sequence (of the SpriteRenderer at `framesPath`) and/or curves of parts.
struct AnimationClip {
    float frameRate = 12;
    bool loop = true;
    float length = 0;  // seconds; 0: the frames' length or the last key's time
    std::vector<std::shared_ptr<Image>> frames;
    std::string framesPath;
    std::vector<AnimationCurve> curves;
    void Bind(FieldBinder& binder);

    float Length() const;
    // Clip time for `stateTime` seconds of playing: wrapped when looping, held at the end otherwise.
    float ClipTime(float stateTime) const;
    // The frame shown at clip time `time`, or -1 without frames.
    int32_t FrameAt(float time) const;
};

enum class ParameterType { Bool, Float };
inline std::span<const EnumName> EnumNames(ParameterType) {
    static constexpr EnumName names[] = {{"Bool", 0}, {"Float", 1}};
    return names;
}

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    bool defaultBool = false;
    float defaultFloat = 0;
    void Bind(FieldBinder& binder);
};

enum class ConditionMode { If, IfNot, Greater, Less };
inline std::span<const EnumName> EnumNames(ConditionMode) {
    static constexpr EnumName names[] = {{"If", 0}, {"IfNot", 1}, {"Greater", 2}, {"Less", 3}};
    return names;
}

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    void Bind(FieldBinder& binder);
};

// Cross-fades to `to` in `duration` seconds once every condition holds (and, with an exit time, once the
// state has played that fraction of its clip). From "" means from any state.
struct AnimatorTransition {
    std::string from;
    std::string to;
    float duration = 0.1f;
    float exitTime = 0;
    std::vector<AnimatorCondition> conditions;
    void Bind(FieldBinder& binder);
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    std::string speedParameter;  // a float parameter multiplying the speed, if set
    void Bind(FieldBinder& binder);
};

// The designer's animator: named states with their clips, parameters and transitions. Checked on load:
// names are unique and everything named exists.
class AnimatorController : public DataAsset {
public:
    void Bind(FieldBinder& binder) override;
    void OnLoaded() override;

    const std::vector<AnimatorState>& states() const { return _states; }
    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    const std::vector<AnimatorTransition>& transitions() const { return _transitions; }
    // The state entered first: `_defaultState`, or the first one.
    int32_t defaultState() const;
    int32_t FindState(std::string_view name) const;
    int32_t FindParameter(std::string_view name) const;

    // For controllers built in code.
    void SetStates(std::vector<AnimatorState> states) { _states = std::move(states); }
    void SetParameters(std::vector<AnimatorParameter> parameters) { _parameters = std::move(parameters); }
    void SetTransitions(std::vector<AnimatorTransition> transitions) { _transitions = std::move(transitions); }

private:
    std::vector<AnimatorState> _states;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorTransition> _transitions;
    std::string _defaultState;
};

}  // namespace engine
