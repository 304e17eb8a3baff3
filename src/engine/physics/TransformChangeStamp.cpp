/*
 * Detects transform changes by moving a private probe and reading the version it gets: a gap since
 * the last probe means another transform took a number in between.
 */
#include "engine/physics/TransformChangeStamp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

TransformChangeStamp::TransformChangeStamp()
    : _scene(std::make_unique<Scene>("physics probe", "", 0)),
      _probe(std::make_unique<GameObject>("probe", *_scene)),
      _check(std::make_unique<GameObject>("check", *_scene)) {
    // The counter is shared if a change of another transform falls between two changes of the probe.
    uint64_t first = Probe();
    _check->transform().SetLocalPosition(glm::vec3(0.0f));
    uint64_t other = _check->transform().version();
    uint64_t second = Probe();
    // Versions 10, 11 and 12 pass. Counters kept per transform would fail, and Advanced() then
    // always reports a change.
    _reliable = first < other && other < second && second == first + 2;
    _last = second;
}

TransformChangeStamp::~TransformChangeStamp() = default;

uint64_t TransformChangeStamp::Probe() {
    _probe->transform().SetLocalPosition(glm::vec3(0.0f));
    return _probe->transform().version();
}

bool TransformChangeStamp::Advanced() {
    uint64_t now = Probe();
    // After 12, a quiet spell gives 13; one change elsewhere gives 14.
    bool advanced = !_reliable || now != _last + 1;
    _last = now;
    return advanced;
}

}  // namespace engine
