#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/data/EnumNames.h"
#include "engine/data/FieldBinder.h"

namespace engine {
class Transform;
}

namespace clamber {

class StickySurface;

// What drives a moving surface along its path.
enum class MovingSurfaceTimeline {
    None,       // `_currentCoord` stays as set (by code, or by another component)
    PingPong,   // out and back once every `_period` seconds, easing at both ends
    Keyframes,  // straight between `_keyframes` (time in seconds, coord), looping if `_loop`
};

inline std::span<const engine::EnumName> EnumNames(MovingSurfaceTimeline) {
    static constexpr engine::EnumName names[] = {{"None", 0}, {"PingPong", 1}, {"Keyframes", 2}};
    return names;
}

struct CoordKeyframe {
    float _time = 0.0f;
    float _coord = 0.0f;

    void Bind(engine::FieldBinder& binder) {
        binder.Field("_time", _time);
        binder.Field("_coord", _coord);
    }
};

// Moves its object between where it starts (coord 0) and `_endPoint` (coord 1) every physics step, carrying
// the riders of its sticky surface along.
class MovingSurface : public engine::Component {
public:
    float CurrentCoord() const { return _currentCoord; }
    void SetCurrentCoord(float value) { _currentCoord = value; }
    glm::vec2 CurrentPosition() const { return _position; }

    void SetPath(StickySurface* surface, engine::Transform* endPoint) {
        _stickySurface = surface;
        _endPoint = endPoint;
    }
    void SetPingPong(float period, float timeOffset = 0.0f);
    void SetKeyframes(std::vector<CoordKeyframe> keyframes, bool loop);

    // The coord the timeline gives at `time` seconds after the start (the current coord for None).
    float CoordAt(float time) const;

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void FixedUpdate() override;

private:
    StickySurface* _stickySurface = nullptr;
    engine::Transform* _endPoint = nullptr;
    glm::vec2 _startPosition{0.0f};
    glm::vec2 _endPosition{0.0f};
    float _currentCoord = 0.0f;
    glm::vec2 _position{0.0f};

    MovingSurfaceTimeline _timeline = MovingSurfaceTimeline::None;
    float _period = 2.0f;
    float _timeOffset = 0.0f;
    std::vector<CoordKeyframe> _keyframes;
    bool _loop = true;
    float _elapsed = 0.0f;
};

}  // namespace clamber
