#pragma once

#include "scenes/ISpecialScene.h"

namespace clamber {

// The picture that covers scene loads.
class ILoadingScreen : public virtual ISpecialScene {
public:
    virtual engine::Task<> Show() = 0;
    virtual engine::Task<> Hide() = 0;
};

}  // namespace clamber
