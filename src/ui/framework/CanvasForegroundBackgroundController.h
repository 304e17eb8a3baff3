/*
 * Declares a component that leaves its canvas's order alone until SetForeground or SetBackground
 * is called.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "ui/framework/CanvasForegroundBackgroundSettings.h"

namespace engine {
class Canvas;
}

namespace clamber {

class CanvasForegroundBackgroundController : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void SetForeground();
    void SetBackground();

private:
    // Shared ownership lets several controllers use one settings asset.
    std::shared_ptr<CanvasForegroundBackgroundSettings> _settings;
    engine::Canvas* _canvas = nullptr;
};

}  // namespace clamber
