#pragma once

#include <string>

#include "engine/content/SceneHandle.h"
#include "engine/core/Component.h"

namespace clamber {

// Puts the menu's room behind a screen opened by itself (a test-mode object of the screen's scene), as the menu
// does in the game: loads the room's scene when it starts and unloads it when it goes.
class MenuRoomLoader : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string _room = "scenes/menu/customization_room";
    engine::SceneHandle _loaded;
};

}  // namespace clamber
