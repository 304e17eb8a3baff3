#pragma once

#include <vector>

#include "level/geometry/ASpline2dMeshForm.h"

namespace clamber {

// A hand-made outline with a normal per point. A form of fewer than three points is reset to a square of
// side 2 around the origin with diagonal normals when it is first asked for.
class Spline2dMeshCustomForm : public ASpline2dMeshForm {
public:
    void Bind(engine::FieldBinder& binder) override;

    const std::vector<glm::vec2>& GetForm() override;
    const std::vector<glm::vec2>& GetNormals() override;

    // Authoring. The new point's normal bisects the normals of its neighbours.
    void AddPoint(int index, glm::vec2 position);
    // Keeps at least three points: false, and nothing changes, on a form of three.
    bool RemovePoint(int index);
    void SetPosition(int index, glm::vec2 position);
    // A zero normal is stored as (0, 1).
    void SetNormal(int index, glm::vec2 normal);
    void UpdateMeshes() { RaiseUpdate(); }
    void Reset();

private:
    void CheckIndex(int index, size_t count) const;

    std::vector<glm::vec2> _points;
    std::vector<glm::vec2> _normals;
};

}  // namespace clamber
