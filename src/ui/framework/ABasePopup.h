/*
 * Declares a popup base that keeps no state of its own beyond pointers to a canvas and an animated
 * panel. InitializeAsync has to come before Show or Hide, since the panel throws until it is
 * initialised.
 */
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "ui/framework/AnimatedUIPanel.h"
#include "ui/framework/IPopup.h"

namespace engine {
class Canvas;
}

namespace clamber {

// The root component of a popup scene; popups always animate.
class ABasePopup : public engine::Component, public virtual IPopup {
public:
    void Bind(engine::FieldBinder& binder) override;

    virtual int32_t CanvasOrder() const;
    virtual void SetCanvasOrder(int32_t value);

    engine::Task<> InitializeAsync() override;
    engine::Task<> Show() override;
    engine::Task<> Hide() override;

protected:
    // Both are filled through Bind, and this class does not delete them.
    engine::Canvas* _canvas = nullptr;
    AnimatedUIPanel* _animatedUIPanel = nullptr;
};

}  // namespace clamber
