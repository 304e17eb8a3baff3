/*
 * Holds a spline's anchors and handles, checks them on loading and offers the editing operations.
 * Indexed access goes through At, which throws on a bad index, and the world variants only shift
 * by ObjectOffset before or after the local ones. Moving an anchor announces that index alone,
 * while inserting or removing one runs SmoothTangents, which rewrites the handles of the whole
 * spline and then announces the change once.
 */
#include "level/geometry/Spline2dController.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "level/geometry/ArgumentError.h"

namespace clamber {

namespace {

glm::vec2 Normalize(glm::vec2 v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec2(0.0f);
}

bool WithinLevel(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::abs(v.x) <= Spline2dController::kMaxCoordinate &&
           std::abs(v.y) <= Spline2dController::kMaxCoordinate;
}

}  // namespace

void Spline2dController::Bind(engine::FieldBinder& binder) {
    // The check runs between BeginField and EndField, while _points is the open field, and only on
    // loading; saving never fails here.
    if (binder.BeginField("_points")) {
        engine::BindValue(binder, _points);
        if (std::string problem = Problem(); binder.loading() && !problem.empty()) {
            binder.Fail(problem);
        }
        binder.EndField();
    }
    binder.Field("_tangentScale", _tangentScale);
}

// Reports the first problem found, testing each anchor before its handles. Handles are judged by
// where they end: an anchor at x = 900000 with a right handle of 200000 fails as RightTangent,
// because it reaches 1100000.
std::string Spline2dController::Problem() const {
    if (_points.size() < 2) {
        return "a spline needs at least 2 points, found " + std::to_string(_points.size());
    }
    for (size_t i = 0; i < _points.size(); ++i) {
        const Spline2dPoint& point = _points[i];
        const char* broken = !WithinLevel(point.Position)                        ? "Position"
                             : !WithinLevel(point.Position + point.LeftTangent)  ? "LeftTangent"
                             : !WithinLevel(point.Position + point.RightTangent) ? "RightTangent"
                                                                                 : nullptr;
        if (broken != nullptr) {
            return "point " + std::to_string(i) + ": " + broken + " reaches beyond " +
                   std::to_string(static_cast<int>(kMaxCoordinate)) + " units or is not a number";
        }
    }
    return {};
}

Spline2dPoint& Spline2dController::At(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _points.size()) {
        throw ArgumentError("spline point index " + std::to_string(index) + " out of range for " +
                                std::to_string(_points.size()) + " points",
                            "index");
    }
    return _points[static_cast<size_t>(index)];
}

const Spline2dPoint& Spline2dController::At(int index) const {
    // Shares the range check with the other overload; the cast is harmless because that overload
    // changes nothing itself.
    return const_cast<Spline2dController*>(this)->At(index);
}

glm::vec2 Spline2dController::ObjectOffset() const {
    glm::vec3 position = transform().position();
    return {position.x, position.y};
}

glm::vec2 Spline2dController::GetPointLocal(int index) const {
    return At(index).Position;
}

// The handles stay as they are, including those of the neighbours; call SmoothTangents to fit them
// to the new position. A bad index throws before anyone is notified.
void Spline2dController::SetPointLocal(int index, glm::vec2 position) {
    At(index).Position = position;
    _onPointUpdated.OnNext(index);
}

glm::vec2 Spline2dController::GetPointWorld(int index) const {
    return At(index).Position + ObjectOffset();
}

void Spline2dController::SetPointWorld(int index, glm::vec2 position) {
    SetPointLocal(index, position - ObjectOffset());
}

glm::vec2 Spline2dController::GetLeftTangent(int index) const {
    return At(index).LeftTangent;
}
glm::vec2 Spline2dController::GetRightTangent(int index) const {
    return At(index).RightTangent;
}
// Unlike SetPointLocal, the tangent setters notify nobody.
void Spline2dController::SetLeftTangent(int index, glm::vec2 tangent) {
    At(index).LeftTangent = tangent;
}
void Spline2dController::SetRightTangent(int index, glm::vec2 tangent) {
    At(index).RightTangent = tangent;
}

bool Spline2dController::TryRemovePoint(int index) {
    // Tested before the index, so on a spline of two even a bad index returns false instead of
    // throwing.
    if (_points.size() <= 2) {
        return false;
    }
    // Called only for its range check, since erasing at an invalid position is undefined
    // behaviour.
    At(index);
    _points.erase(_points.begin() + index);
    SmoothTangents();
    return true;
}

bool Spline2dController::TryInsertPointWorld(int index, glm::vec2 position) {
    return TryInsertPointLocal(index, position - ObjectOffset());
}

bool Spline2dController::TryInsertPointLocal(int index, glm::vec2 position) {
    // The index must name an existing anchor, so the last one appends, and nothing can be inserted
    // before the first.
    At(index);
    _points.insert(_points.begin() + index + 1, Spline2dPoint{position, {}, {}});
    // Fills in the new anchor's empty handles, but also replaces any handles set by hand elsewhere
    // on the spline.
    SmoothTangents();
    return true;
}

void Spline2dController::SmoothTangents() {
    if (_points.size() < 2) {
        return;
    }
    const float s = _tangentScale;
    const size_t last = _points.size() - 1;
    for (size_t k = 1; k < last; ++k) {
        glm::vec2 current = _points[k].Position;
        glm::vec2 a = _points[k + 1].Position - current;
        glm::vec2 c = _points[k - 1].Position - current;
        // f bisects the directions to both neighbours and q is perpendicular to it. With a = (4,
        // 0) and c = (0, 2), f is (0.71, 0.71) and q is (0.71, -0.71).
        glm::vec2 f = Normalize(Normalize(a) + Normalize(c));
        glm::vec2 q(f.y, -f.x);
        // The sign of the dot product picks the side of q that faces each neighbour. In the same
        // example, at a scale of 0.1, the right handle becomes (0.28, -0.28) and the left (-0.14,
        // 0.14).
        glm::vec2 right = Normalize(glm::dot(a, q) * q);
        glm::vec2 left = Normalize(glm::dot(c, q) * q);
        _points[k].RightTangent = glm::length(a) * right * s;
        _points[k].LeftTangent = glm::length(c) * left * s;
    }
    glm::vec2 first = _points[1].Position - _points[0].Position;
    glm::vec2 end = _points[last].Position - _points[last - 1].Position;
    // The outward handles of both ends mirror the inward ones; BezierHelp::CreateCurve reads only
    // the inward ones.
    _points[0].LeftTangent = -first * s;
    _points[0].RightTangent = first * s;
    _points[last].LeftTangent = -end * s;
    _points[last].RightTangent = end * s;
    // Raised last, so observers see every handle already updated.
    _onAllPointsUpdated.OnNext();
}

void RegisterSplineTypes() {
    // A spline without points is a broken level, never an empty one.
    engine::TypeRegistry::Current().RegisterComponent<Spline2dController>().NeedsField("_points");
}

}  // namespace clamber
