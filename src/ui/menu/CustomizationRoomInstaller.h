#pragma once

#include "scenes/SceneInstaller.h"

namespace engine {
class GameObject;
}

namespace clamber {

// The scope of the menu's customization room: it injects the room's objects (the character wears the skin the
// player skin service makes current, previews included). Opened by itself, the room takes the services of its
// test-mode installers.
class CustomizationRoomInstaller : public SceneInstaller {
public:
    void Bind(engine::FieldBinder& binder) override;

protected:
    void Initialize() override;

private:
    engine::GameObject* _room = nullptr;
};

}  // namespace clamber
