#pragma once

#include <string>

#include "engine/core/Component.h"

namespace clamber {

// Puts the menu's room behind a screen opened by itself (a test-mode object of the screen's scene), as the menu
// does in the game. The room is loaded when it starts and stays for the run, as such a screen does.
class MenuRoomLoader : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Start() override;

private:
    std::string _room = "scenes/menu/customization_room";
};

}  // namespace clamber
