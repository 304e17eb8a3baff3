/*
 * Generates a circular cross-section from a point count. The outline and normals are recomputed on
 * every call into member vectors, so a returned reference stays usable but its contents are
 * rewritten by the next call.
 */
#include "level/geometry/Spline2dMeshCircleForm.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <glm/geometric.hpp>

#include "engine/data/FieldBinder.h"

namespace clamber {

void Spline2dMeshCircleForm::Bind(engine::FieldBinder& binder) {
    if (binder.BeginField("_pointsCount")) {
        engine::BindValue(binder, _pointsCount);
        if (binder.loading() && _pointsCount > kMaxPointsCount) {
            binder.Fail("at most " + std::to_string(kMaxPointsCount) + " points, found " +
                        std::to_string(_pointsCount));
        }
        binder.EndField();
    }
    // Too few points are quietly raised to a triangle, whereas too many are reported as a failure
    // above.
    if (binder.loading()) {
        _pointsCount = std::max(3, _pointsCount);
    }
}

void Spline2dMeshCircleForm::SetPointsCount(int32_t value) {
    // Clamped at both ends, unlike loading: 5000 becomes 4096. The value is stored before
    // observers are told, so they read the new count.
    _pointsCount = std::clamp(value, 3, kMaxPointsCount);
    RaiseUpdate();
}

const std::vector<glm::vec2>& Spline2dMeshCircleForm::GetForm() {
    _form.clear();
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(_pointsCount);
    // A running sum, as the authored forms were made.
    float angle = 0.0f;
    for (int32_t i = 0; i < _pointsCount; ++i) {
        _form.emplace_back(std::cos(angle), std::sin(angle));
        angle += step;
    }
    return _form;
}

const std::vector<glm::vec2>& Spline2dMeshCircleForm::GetNormals() {
    _normals.clear();
    // GetForm refills _form here, so the normals match the current count.
    for (glm::vec2 point : GetForm()) {
        float length = glm::length(point);
        _normals.push_back(length > 1e-5f ? point / length : glm::vec2(0.0f));
    }
    return _normals;
}

}  // namespace clamber
