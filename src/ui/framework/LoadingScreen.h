#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "ui/framework/AnimatedUIPanel.h"
#include "ui/framework/ILoadingScreen.h"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace clamber {

// The loading screen's root: a panel over an input block that swallows touches while the screen is up, and a
// picture of clouds whose texture drifts by `_speed` a second (on real time, so it moves while the game is
// paused, as loads started from the pause screen are).
class LoadingScreen : public engine::Component, public ILoadingScreen {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Update() override;

    engine::Task<> InitializeAsync() override;
    engine::Task<> Show() override;
    engine::Task<> Hide() override;
    void ShowInstantly();
    void HideInstantly();

private:
    AnimatedUIPanel* _animatedUiPanel = nullptr;
    engine::GameObject* _inputBlock = nullptr;
    engine::UiImage* _clouds = nullptr;
    // Texture units a second.
    float _speed = 0.3f;
    // Shows and hides asked for so far: what a finished hide does counts only if nothing was asked after it.
    uint64_t _requests = 0;
};

}  // namespace clamber
