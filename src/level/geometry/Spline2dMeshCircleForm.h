#pragma once

#include <cstdint>
#include <vector>

#include "level/geometry/ASpline2dMeshForm.h"

namespace clamber {

// A unit circle of `_pointsCount` points, starting at (1, 0) and running counter-clockwise; its normals point
// outwards.
class Spline2dMeshCircleForm : public ASpline2dMeshForm {
public:
    // Files may ask for no more points than this; more would only cost memory.
    static constexpr int32_t kMaxPointsCount = 4096;

    void Bind(engine::FieldBinder& binder) override;

    const std::vector<glm::vec2>& GetForm() override;
    const std::vector<glm::vec2>& GetNormals() override;

    int32_t pointsCount() const { return _pointsCount; }
    // Raises values of 2 or less to 3, as authoring does, then notifies the generators.
    void SetPointsCount(int32_t value);

private:
    int32_t _pointsCount = 8;
    std::vector<glm::vec2> _form;
    std::vector<glm::vec2> _normals;
};

}  // namespace clamber
