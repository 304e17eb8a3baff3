#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

// While enabled, the window draws frames in which only the world changed at most `_framesPerSecond` times a
// second (RenderSystem::SetWorldFrameRate), for a backdrop that moves a little all the time behind a menu: the
// menu's own changes are still drawn at once, and the backdrop keeps its timing with fewer pictures of it.
class WorldFrameRate : public Component {
public:
    void Bind(FieldBinder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    int32_t framesPerSecond() const { return _framesPerSecond; }

private:
    int32_t _framesPerSecond = 30;
};

}  // namespace engine
