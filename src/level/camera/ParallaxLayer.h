#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Camera;
}

namespace clamber {

class LevelCamera;

// Scenery that drifts against the camera slower (or faster) than the level: each frame it stands its object
// at `_factor` of the way from fixed to the camera (0) to fixed to the world (1), per axis; above 1 it runs
// ahead of the world, as a foreground does. Its authored local position is where it stands, in its parent's
// space, while the camera is at the parent's origin. With `_repeatWidth` its content repeats every that many
// units along x, and the layer is shifted by whole periods to stay within half a period of the camera, so a
// strip of copies covers any camera position without a seam.
class ParallaxLayer : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Where a layer authored at `origin` stands for a camera at `camera`, both in the layer's parent space.
    static glm::vec2 Place(glm::vec2 origin, glm::vec2 factor, float repeatWidth, glm::vec2 camera);

    glm::vec2 Factor() const { return _factor; }
    void SetFactor(glm::vec2 factor) { _factor = factor; }
    float RepeatWidth() const { return _repeatWidth; }
    void SetRepeatWidth(float width) { _repeatWidth = width; }
    // The camera it drifts against; none: the main camera.
    void SetCamera(engine::Camera* camera);

private:
    engine::Camera* Viewer() const;
    void FollowLevelCamera(engine::Camera& camera);
    void PlaceFor(const engine::Camera& camera);

    glm::vec2 _factor{0.0f};
    float _repeatWidth = 0.0f;
    engine::Ref<engine::Camera> _camera;

    glm::vec3 _origin{0.0f};
    engine::Ref<LevelCamera> _followed;
    engine::Disposable _moved;
};

}  // namespace clamber
