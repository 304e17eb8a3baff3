/*
 * Slides an object along a straight line by turning elapsed time into a coord and the coord into a
 * position. Start fixes both ends of the line, so moving the end point later changes nothing. Each
 * physics step then advances the clock, asks CoordAt for the coord, hands the displacement to the
 * sticky surface and places the object. The setters leave the clock running.
 */
#include "player/movement/MovingSurface.h"

#include <algorithm>
#include <cmath>

#include "common/MathHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "player/movement/StickySurface.h"

namespace clamber {

void MovingSurface::SetPingPong(float period, float timeOffset) {
    _timeline = MovingSurfaceTimeline::PingPong;
    _period = period;
    _timeOffset = timeOffset;
}

void MovingSurface::SetKeyframes(std::vector<CoordKeyframe> keyframes, bool loop) {
    _timeline = MovingSurfaceTimeline::Keyframes;
    _keyframes = std::move(keyframes);
    _loop = loop;
}

float MovingSurface::CoordAt(float time) const {
    switch (_timeline) {
        case MovingSurfaceTimeline::None:
            break;
        case MovingSurfaceTimeline::PingPong:
            if (_period > 0.0f) {
                // Starts at 0 and peaks at 1 halfway through. With a period of 2 and no offset,
                // time 0.5 gives 0.5, time 1 gives 1 and time 2 is back at 0.
                return 0.5f - 0.5f * std::cos(2.0f * MathHelp::kPi * (time + _timeOffset) / _period);
            }
            break;
        case MovingSurfaceTimeline::Keyframes: {
            if (_keyframes.empty()) {
                break;
            }
            float last = _keyframes.back()._time;
            float t = time + _timeOffset;
            if (_loop && last > 0.0f) {
                t = std::fmod(t, last);
                // fmod keeps the sign of t, so a negative offset needs lifting: with last = 4, t =
                // -1 becomes 3.
                t = t < 0.0f ? t + last : t;
            }
            if (t <= _keyframes.front()._time) {
                return _keyframes.front()._coord;
            }
            for (size_t i = 1; i < _keyframes.size(); ++i) {
                const CoordKeyframe& a = _keyframes[i - 1];
                const CoordKeyframe& b = _keyframes[i];
                // Keyframes must be in ascending time order. Getting here means t is past a, so
                // between (0, 0) and (2, 1) a t of 0.5 gives 0.25.
                if (t <= b._time) {
                    float span = b._time - a._time;
                    return span > 0.0f ? a._coord + (b._coord - a._coord) * ((t - a._time) / span) : b._coord;
                }
            }
            return _keyframes.back()._coord;
        }
    }
    return _currentCoord;
}

void MovingSurface::Bind(engine::FieldBinder& binder) {
    binder.Field("_stickySurface", _stickySurface);
    binder.Field("_endPoint", _endPoint);
    binder.Field("_currentCoord", _currentCoord);
    binder.Field("_timeline", _timeline);
    binder.Field("_period", _period);
    binder.Field("_timeOffset", _timeOffset);
    binder.Field("_keyframes", _keyframes);
    binder.Field("_loop", _loop);
}

void MovingSurface::Start() {
    _startPosition = glm::vec2(transform().position());
    if (_endPoint != nullptr) {
        _endPosition = glm::vec2(_endPoint->position());
    } else {
        engine::Log::Warning("MovingSurface on {} has no end point; it stays where it is", gameObject().name());
        _endPosition = _startPosition;
    }
    _position = _startPosition;
    _elapsed = 0.0f;
}

void MovingSurface::FixedUpdate() {
    _elapsed += engine::Time::fixedDeltaTime();
    _currentCoord = CoordAt(_elapsed);
    // Only the position is clamped; CurrentCoord still reports a value outside 0 to 1.
    float c = std::clamp(_currentCoord, 0.0f, 1.0f);
    glm::vec2 next = _startPosition + (_endPosition - _startPosition) * c;
    if (_stickySurface != nullptr) {
        // Riders get the change since the last step, so _position must still hold the old place
        // here.
        _stickySurface->MoveAttached(next - _position);
    }
    _position = next;
    transform().SetPosition(glm::vec3(next.x, next.y, 0.0f));
}

}  // namespace clamber
