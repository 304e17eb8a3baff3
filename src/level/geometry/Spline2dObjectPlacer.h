#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"
#include "level/geometry/SpawnEntry.h"
#include "level/geometry/SplineUpdates.h"

namespace clamber {

class ASpline2dMeshForm;
class Spline2dController;

// An authoring tool that scatters decoration along the spline of its object, as children of `_container`. A
// change of the spline or of its settings marks it for repopulating unless it is frozen; the game never
// repopulates: levels keep the copies it placed.
class Spline2dObjectPlacer : public engine::Component {
public:
    // Where and how one copy stands, in the spline's frame.
    struct Placement {
        glm::vec3 position{0.0f};
        glm::quat rotation{1, 0, 0, 0};
    };

    static constexpr int32_t kMaxPointsPerSegment = 1000;

    void Bind(engine::FieldBinder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    bool updateNeeded() const { return _updateNeeded; }
    // Marks it for repopulating even when frozen.
    void ReplaceObjects() { _updateNeeded = true; }
    void OnSettingsChanged();
    // Replaces the copies under the container with a new scattering; returns the copies made.
    std::vector<engine::GameObject*> PlaceObjects();

    // Where the spline's polyline is `distance` units from its start, and the index of the segment reached.
    static std::pair<glm::vec2, size_t> PointAlong(const std::vector<glm::vec2>& polyline, float distance);
    // The first point where a ray from the outline's origin, along -x turned clockwise by `angleDegrees`,
    // crosses the closed outline; none for an outline it misses.
    static std::optional<glm::vec2> OutlineHit(const std::vector<glm::vec2>& outline, float angleDegrees);
    // One copy of `entry` at `distance` along `polyline`, drawing its angles from the entry's ranges.
    Placement Place(const SpawnEntry& entry, const std::vector<glm::vec2>& polyline, float distance) const;

private:
    bool _freeze = false;
    std::vector<SpawnEntry> _spawnEntries;
    engine::Transform* _container = nullptr;
    int32_t _pointsPerSegment = 10;
    std::shared_ptr<ASpline2dMeshForm> _form;
    bool _updateNeeded = false;

    Spline2dController* _spline2dController = nullptr;
    SplineUpdates _splineUpdates;
};

}  // namespace clamber
