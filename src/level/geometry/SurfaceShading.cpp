/*
 * Maps a surface normal to a colour through a ramp of stops ordered by how far the normal faces
 * the light. The constructor and Bind check the stops by the same rules, in StopsProblem. The
 * light must end up with length 1: the constructor normalises it at once, loading leaves that to
 * OnLoaded. Shade depends on both, as it reads the first stop without a check and takes the dot
 * product as a cosine.
 */
#include "level/geometry/SurfaceShading.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameError.h"

namespace clamber {
namespace {

constexpr float kShortest = 1e-5f;

std::string Number(float value) {
    // to_string writes six decimals, so 0.5 comes as 0.500000 and is cut back to 0.5, while
    // 2.000000 loses its point too and becomes 2.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// Empty when the stops make a ramp: at least one, each within -1 and 1, rising.
std::string StopsProblem(const std::vector<ShadingStop>& stops) {
    if (stops.empty()) {
        return "a ramp needs at least one stop";
    }
    for (size_t i = 0; i < stops.size(); ++i) {
        const float facing = stops[i]._facing;
        // Written as a negation so that NaN, which fails both comparisons, is refused as well.
        if (!(facing >= -1.0f && facing <= 1.0f)) {
            return "stop " + std::to_string(i) + ": _facing is a cosine between -1 and 1, found " + Number(facing);
        }
        // Equal neighbours are allowed and make a hard step between two colours.
        if (i > 0 && facing < stops[i - 1]._facing) {
            return "stop " + std::to_string(i) + ": _facing " + Number(facing) + " is below the stop before it (" +
                   Number(stops[i - 1]._facing) + "); stops rise from shade to light";
        }
    }
    return {};
}

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

SurfaceShading::SurfaceShading() : _stops{{-1.0f, {0.08f, 0.36f, 0.36f, 1.0f}}, {1.0f, {0.45f, 0.78f, 0.42f, 1.0f}}} {}

SurfaceShading::SurfaceShading(glm::vec3 light, std::vector<ShadingStop> stops) : _stops(std::move(stops)) {
    if (glm::length(light) < kShortest) {
        throw engine::GameError("SurfaceShading: the light needs a direction, found a zero vector");
    }
    if (std::string problem = StopsProblem(_stops); !problem.empty()) {
        throw engine::GameError("SurfaceShading: " + problem);
    }
    _light = glm::normalize(light);
}

void SurfaceShading::Bind(engine::FieldBinder& binder) {
    if (binder.BeginField("_light")) {
        engine::BindValue(binder, _light);
        if (binder.loading() && !(glm::length(_light) >= kShortest)) {
            binder.Fail("a direction towards the light, found a zero vector");
        }
        binder.EndField();
    }
    if (binder.BeginField("_stops")) {
        engine::BindValue(binder, _stops);
        if (std::string problem = StopsProblem(_stops); binder.loading() && !problem.empty()) {
            binder.Fail(problem);
        }
        binder.EndField();
    }
}

void SurfaceShading::OnLoaded() {
    _light = glm::normalize(_light);
}

engine::Color SurfaceShading::Shade(glm::vec3 normal) const {
    const float length = glm::length(normal);
    // A normal of no direction (a ring at a hairpin) faces nowhere in particular: across the light.
    const float facing = length < kShortest ? 0.0f : std::clamp(glm::dot(normal / length, _light), -1.0f, 1.0f);
    if (facing <= _stops.front()._facing) {
        return _stops.front()._color;
    }
    for (size_t i = 1; i < _stops.size(); ++i) {
        const ShadingStop& below = _stops[i - 1];
        const ShadingStop& above = _stops[i];
        // The first stop at or above `facing` ends the search, so the one before it lies below. In
        // the default ramp a facing of 0 is halfway from -1 to 1, and red becomes 0.08 + 0.37 *
        // 0.5 = 0.265.
        if (facing <= above._facing) {
            const float span = above._facing - below._facing;
            return span <= 0.0f ? above._color : Mix(below._color, above._color, (facing - below._facing) / span);
        }
    }
    return _stops.back()._color;
}

}  // namespace clamber
