#pragma once

#include <cstdint>

namespace engine {

// The engine's clock. The running engine advances it; everything else only reads it.
// Times are in seconds. Inside FixedUpdate and the physics step, deltaTime() is the fixed step.
class Time {
public:
    static constexpr float kFixedDeltaTime = 1.0f / 60.0f;
    // Longest stretch of scaled time one frame may catch up on; the rest is dropped.
    static constexpr float kMaximumDeltaTime = 0.1f;

    static float deltaTime() { return _inFixedStep ? kFixedDeltaTime : _deltaTime; }
    static float unscaledDeltaTime() { return _unscaledDeltaTime; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale() { return _timeScale; }
    static void SetTimeScale(float value) { _timeScale = value < 0 ? 0 : value; }
    // Scaled time since the engine started; in fixed steps, the time of the step being simulated.
    static double time() { return _inFixedStep ? _fixedTime : _time; }
    static double fixedTime() { return _fixedTime; }
    static double unscaledTime() { return _unscaledTime; }
    static int64_t frameCount() { return _frameCount; }
    static int64_t fixedStepCount() { return _fixedStepCount; }
    static bool inFixedStep() { return _inFixedStep; }

private:
    friend class Engine;
    friend class TimeTestAccess;
    static void Reset();

    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline float _timeScale = 1;
    static inline double _time = 0;
    static inline double _fixedTime = 0;
    static inline double _unscaledTime = 0;
    static inline int64_t _frameCount = 0;
    static inline int64_t _fixedStepCount = 0;
    static inline bool _inFixedStep = false;
};

}  // namespace engine
