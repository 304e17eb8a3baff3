/*
 * Places a scenery layer relative to the viewing camera, always from the authored origin rather
 * than from its last position, so errors don't build up. LateUpdate picks the camera, subscribes
 * to its LevelCamera if there is one, and places the layer; later moves of that camera place it
 * again through the same PlaceFor. Awake must have stored the origin before the first placement.
 */
#include "level/camera/ParallaxLayer.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/Camera.h"
#include "level/camera/LevelCamera.h"

namespace clamber {

void ParallaxLayer::Bind(engine::FieldBinder& binder) {
    binder.Field("_factor", _factor);
    if (binder.BeginField("_repeatWidth")) {
        engine::BindValue(binder, _repeatWidth);
        // The negated comparison rejects NaN as well as negative widths, and only while loading.
        if (binder.loading() && !(_repeatWidth >= 0.0f)) {
            binder.Fail("must be 0 (no repeat) or a width in units, found " + std::to_string(_repeatWidth));
        }
        binder.EndField();
    }
    binder.Field("_camera", _camera);
}

void ParallaxLayer::Awake() {
    // Read once, before the first placement overwrites the local position.
    _origin = transform().localPosition();
}

glm::vec2 ParallaxLayer::Place(glm::vec2 origin, glm::vec2 factor, float repeatWidth, glm::vec2 camera) {
    // In double: far into a level the camera's coordinate is large next to the drift's fraction of a period.
    double driftX = -static_cast<double>(factor.x) * camera.x;
    // A factor of 0 gives no drift, so the layer moves with the camera; a factor of 1 cancels the
    // camera and leaves the origin.
    const double driftY = -static_cast<double>(factor.y) * camera.y;
    if (repeatWidth > 0.0f) {
        // Brings the drift into the half-open range from -width/2 to width/2. For camera x 10,
        // factor 0.25 and width 4, the drift of -2.5 becomes 1.5, one whole period further right.
        driftX -= repeatWidth * std::floor(driftX / repeatWidth + 0.5);
    }
    return {static_cast<float>(camera.x + origin.x + driftX), static_cast<float>(camera.y + origin.y + driftY)};
}

void ParallaxLayer::SetCamera(engine::Camera* camera) {
    _camera = camera;
}

engine::Camera* ParallaxLayer::Viewer() const {
    engine::Camera* chosen = _camera.get();
    return chosen != nullptr ? chosen : engine::Camera::main();
}

void ParallaxLayer::LateUpdate() {
    engine::Camera* camera = Viewer();
    if (camera == nullptr) {
        return;
    }
    FollowLevelCamera(*camera);
    PlaceFor(*camera);
}

// A level camera may move after this layer's late update in the same frame: its move places the layer again.
void ParallaxLayer::FollowLevelCamera(engine::Camera& camera) {
    LevelCamera* level = camera.gameObject().GetComponent<LevelCamera>();
    // Checked every frame, so the subscription is renewed only when the camera's LevelCamera has
    // changed.
    if (_followed == level) {
        return;
    }
    _moved.Dispose();
    _followed = level;
    if (level != nullptr) {
        engine::Ref<engine::Camera> moved = &camera;
        _moved = level->OnMoved().Subscribe([this, moved](const engine::Unit&) {
            if (engine::Camera* camera = moved.get()) {
                PlaceFor(*camera);
            }
        });
    }
}

void ParallaxLayer::PlaceFor(const engine::Camera& camera) {
    engine::Transform& own = transform();
    glm::vec3 viewer = camera.transform().position();
    if (engine::Transform* parent = own.parent()) {
        // Place works in the parent's space, because its result is set as a local position.
        viewer = parent->InverseTransformPoint(viewer);
    }
    const glm::vec2 placed = Place(glm::vec2(_origin), _factor, _repeatWidth, glm::vec2(viewer));
    own.SetLocalPosition({placed.x, placed.y, _origin.z});
}

void ParallaxLayer::OnDisable() {
    _moved.Dispose();
    // Forgetting the followed camera makes the next LateUpdate subscribe again; otherwise the
    // equality check would skip it after re-enabling.
    _followed = nullptr;
}

void ParallaxLayer::OnDestroy() {
    _moved.Dispose();
}

}  // namespace clamber
