#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "ui/framework/CanvasSortOrderParams.h"

namespace engine {
class Canvas;
}

namespace clamber {

// Gives a canvas the sorting order shared through a data asset, so related canvases stack the same way.
class CanvasSortOrderSetup : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;

private:
    std::shared_ptr<CanvasSortOrderParams> _params;
    engine::Canvas* _canvas = nullptr;
};

}  // namespace clamber
