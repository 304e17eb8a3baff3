#pragma once

#include "scenes/SceneInstaller.h"

namespace engine {
class GameObject;
}

namespace clamber {

// The scope of a screen's scene: it injects the screen (`_uiScreen`, the object carrying the IUiScreen) once
// built. Opened by itself, TestUiScreenEntryPoint initialises and shows the screen.
class UISceneInstaller : public SceneInstaller {
public:
    void Bind(engine::FieldBinder& binder) override;

protected:
    void TestModeInstall(engine::ContainerBuilder& builder) override;
    void Initialize() override;

private:
    engine::GameObject* _uiScreen = nullptr;
};

}  // namespace clamber
