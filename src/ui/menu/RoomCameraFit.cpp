/*
 * Sets the camera's vertical field of view from the screen's aspect and the camera's distance to z
 * = 0, working it out again on each LateUpdate so that a resized or rotated screen is followed.
 */
#include "ui/menu/RoomCameraFit.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"

namespace clamber {

namespace {

void BindSize(engine::FieldBinder& binder, const char* name, float& value) {
    if (binder.BeginField(name)) {
        engine::BindValue(binder, value);
        // Written as a negation so that NaN is refused too.
        if (binder.loading() && !(value > 0)) {
            binder.Fail(fmt::format("should be above 0 units, found {}", value));
        }
        binder.EndField();
    }
}

}  // namespace

void RoomCameraFit::Bind(engine::FieldBinder& binder) {
    binder.Field("_camera", _camera);
    BindSize(binder, "_minWidth", _minWidth);
    BindSize(binder, "_minHeight", _minHeight);
}

void RoomCameraFit::Awake() {
    LateUpdate();
}

void RoomCameraFit::LateUpdate() {
    glm::vec2 screen = engine::Display::Current().size();
    if (engine::Engine* running = engine::Engine::TryCurrent()) {
        screen = glm::vec2(running->input().screenSize());
    }
    if (screen.x > 0 && screen.y > 0) {
        _camera->SetFieldOfView(FieldOfViewFor(screen.x / screen.y));
    }
}

float RoomCameraFit::FieldOfViewFor(float aspect) const {
    // The floor of 0.01 keeps the later division valid for a camera at z = 0.
    const float distance = std::max(std::abs(_camera->transform().position().z), 0.01f);
    // At 8 by 9 units, an aspect of 0.5 needs 8 / 0.5 = 16 units of height for the width to fit,
    // while an aspect of 2 needs only 4, so 9 holds.
    const float height = std::max(_minHeight, _minWidth / aspect);
    return glm::degrees(2.0f * std::atan(height / (2.0f * distance)));
}

}  // namespace clamber
