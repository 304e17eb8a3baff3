#pragma once

#include <memory>

#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "meta/PlayerSkin.h"

namespace clamber {

// The skin the character wears: the one chosen, or a preview while the shop shows one.
class IPlayerSkinService {
public:
    virtual ~IPlayerSkinService() = default;

    virtual engine::IReadOnlyReactiveProperty<std::shared_ptr<PlayerSkin>>& CurrentSkin() = 0;
    // Wears the skin and remembers it as chosen, also between runs.
    virtual void SetSkin(std::shared_ptr<PlayerSkin> skin) = 0;
    // Wears the skin without remembering it.
    virtual void SetPreviewSkin(std::shared_ptr<PlayerSkin> skin) = 0;
    // Back to the chosen skin, or the base skin when none was chosen.
    virtual void RemovePreviewSkin() = 0;
};

}  // namespace clamber
