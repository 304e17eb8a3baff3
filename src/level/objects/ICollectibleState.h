#pragma once

#include "engine/reactive/IReadOnlyReactiveProperty.h"

namespace clamber {

// The collected flag of a collectible as a stream, for the presentation components that animate it; the
// player and its magnet only need ICollectible.
class ICollectibleState {
public:
    virtual ~ICollectibleState() = default;

    virtual engine::IReadOnlyReactiveProperty<bool>& IsCollectedProperty() = 0;
};

}  // namespace clamber
