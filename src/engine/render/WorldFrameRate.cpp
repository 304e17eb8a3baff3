/*
 * Hands its frame rate to the RenderSystem when enabled and withdraws it when disabled.
 */
#include "engine/render/WorldFrameRate.h"

#include "engine/core/Engine.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void WorldFrameRate::Bind(FieldBinder& binder) {
    binder.Field("_framesPerSecond", _framesPerSecond);
}

void WorldFrameRate::OnEnable() {
    // Headless runs draw nothing: there is no RenderSystem to tell.
    if (auto* render = Engine::Current().GetSystem<RenderSystem>()) {
        render->SetWorldFrameRate(_framesPerSecond);
    }
}

void WorldFrameRate::OnDisable() {
    auto* render = Engine::Current().GetSystem<RenderSystem>();
    // Reset only while the system still holds this component's value, so a different rate set in
    // the meantime stays in force.
    if (render != nullptr && render->worldFrameRate() == _framesPerSecond) {
        render->SetWorldFrameRate(0);
    }
}

}  // namespace engine
