#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}

namespace clamber {

class Spline2dController;

// A trigger area inside which the level camera runs along a designer-drawn track instead of trailing the player.
class SplineCameraZone : public engine::Component {
public:
    static constexpr int kTrackPointsPerSegment = 5;

    void Bind(engine::FieldBinder& binder) override;

    // The track in world coordinates, sampled from the spline on the first call and reused after that.
    const std::vector<glm::vec2>& GetPoints();

    engine::Collider2D* collider() const { return _collider; }
    void SetSpline(Spline2dController* spline) { _spline = spline; }
    void SetCollider(engine::Collider2D* collider) { _collider = collider; }

private:
    Spline2dController* _spline = nullptr;
    engine::Collider2D* _collider = nullptr;
    std::optional<std::vector<glm::vec2>> _points;
};

}  // namespace clamber
