#pragma once

#include "scenes/SceneInstaller.h"

namespace engine {
class GameObject;
}

namespace clamber {

// The scope of a popup's scene: it injects the popup (`_popupContainer`, the object carrying the IPopup) once
// built. Opened by itself, TestPopupEntryPoint shows the popup until it is closed.
class PopupSceneInstaller : public SceneInstaller {
public:
    void Bind(engine::FieldBinder& binder) override;

protected:
    void TestModeInstall(engine::ContainerBuilder& builder) override;
    void Initialize() override;

private:
    engine::GameObject* _popupContainer = nullptr;
};

}  // namespace clamber
