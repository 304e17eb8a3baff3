#pragma once

#include "engine/core/Component.h"
#include "scenes/ICustomizationScene.h"

namespace clamber {

// The root of the menu's customization room scene; it needs no preparation.
class CustomizationRoom : public engine::Component, public ICustomizationScene {
public:
    engine::Task<> InitializeAsync() override;
};

}  // namespace clamber
