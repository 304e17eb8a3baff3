/*
 * Keeps an editable outline and its normals as two parallel lists, where entry i of one belongs to
 * entry i of the other. Loading rejects lists that don't pair up, the getters replace a form too
 * small to sweep, and the editing methods insert and erase in both lists together. Edits don't
 * notify by themselves; call UpdateMeshes once they are done. Reset is the exception and notifies
 * at once.
 */
#include "level/geometry/Spline2dMeshCustomForm.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/data/FieldBinder.h"
#include "level/geometry/ArgumentError.h"

namespace clamber {
namespace {

glm::vec2 Normalize(glm::vec2 v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec2(0.0f);
}

// Empty when a form of these lengths can be swept: the generator reads a normal for every point it uses.
std::string LengthProblem(size_t points, size_t normals) {
    // Two lists of at most 2 entries pass whatever their lengths, because the getters replace both
    // with the default square. So 2 points with no normals load, but 4 points with 3 normals
    // don't.
    if ((points > 2 || normals > 2) && points != normals) {
        return std::to_string(normals) + " normals for " + std::to_string(points) + " points, one for each point";
    }
    return {};
}

}  // namespace

void Spline2dMeshCustomForm::Bind(engine::FieldBinder& binder) {
    // Bound before the normals, whose check needs the number of points.
    binder.Field("_points", _points);
    if (binder.BeginField("_normals")) {
        engine::BindValue(binder, _normals);
        if (std::string problem = LengthProblem(_points.size(), _normals.size());
            binder.loading() && !problem.empty()) {
            binder.Fail(problem);
        }
        binder.EndField();
    } else if (std::string problem = LengthProblem(_points.size(), _normals.size());
               binder.loading() && !problem.empty()) {
        // Reached when the data has no _normals, for instance with 4 points given. No field is
        // open here, so the message names it itself.
        binder.Fail("_normals: " + problem);
    }
}

const std::vector<glm::vec2>& Spline2dMeshCustomForm::GetForm() {
    if (_points.size() <= 2) {
        Reset();
    }
    return _points;
}

const std::vector<glm::vec2>& Spline2dMeshCustomForm::GetNormals() {
    if (_normals.size() <= 2) {
        Reset();
    }
    return _normals;
}

void Spline2dMeshCustomForm::Reset() {
    constexpr float kDiagonal = 0.70710677f;
    _points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    _normals = {{-kDiagonal, -kDiagonal}, {kDiagonal, -kDiagonal}, {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal}};
    // Both lists are complete by now, so an observer that calls GetForm or GetNormals gets the
    // square and doesn't trigger another reset.
    RaiseUpdate();
}

void Spline2dMeshCustomForm::CheckIndex(int index, size_t count) const {
    if (index < 0 || static_cast<size_t>(index) >= count) {
        throw ArgumentError("form point index " + std::to_string(index) + " out of range for " +
                                std::to_string(_points.size()) + " points",
                            "index");
    }
}

void Spline2dMeshCustomForm::AddPoint(int index, glm::vec2 position) {
    GetForm();  // a form too small to use is reset first, so both neighbours exist
    // Inserting at the end is allowed: the outline is closed, so the point then lies between the last and first.
    CheckIndex(index, _points.size() + 1);
    const auto at = static_cast<size_t>(index);
    // The neighbours wrap around the closed outline. Inserting at 1 in the default square averages
    // (-0.71, -0.71) and (0.71, -0.71) into (0, -1); inserting at 4 uses the last and first
    // normals.
    glm::vec2 before = index == 0 ? _normals.back() : _normals[at - 1];
    glm::vec2 after = at < _normals.size() ? _normals[at] : _normals.front();
    _points.insert(_points.begin() + index, position);
    // Normals that point in opposite ways cancel out, and the new one is then stored as zero.
    _normals.insert(_normals.begin() + index, Normalize(Normalize(before) + Normalize(after)));
}

bool Spline2dMeshCustomForm::RemovePoint(int index) {
    // The index is checked before the size, so a bad one throws even when the form is too small to
    // shrink.
    CheckIndex(index, _points.size());
    if (_points.size() <= 3) {
        return false;
    }
    _points.erase(_points.begin() + index);
    _normals.erase(_normals.begin() + index);
    return true;
}

void Spline2dMeshCustomForm::SetPosition(int index, glm::vec2 position) {
    CheckIndex(index, _points.size());
    _points[static_cast<size_t>(index)] = position;
}

void Spline2dMeshCustomForm::SetNormal(int index, glm::vec2 normal) {
    CheckIndex(index, _normals.size());
    // Other normals are scaled to unit length, so (0, 5) is stored as (0, 1).
    _normals[static_cast<size_t>(index)] = glm::length(normal) > 0.0f ? glm::normalize(normal) : glm::vec2(0, 1);
}

}  // namespace clamber
