#pragma once

#include <cstdint>
#include <memory>

#include "common/ECharacterEffectType.h"

namespace engine {
class FieldBinder;
class Image;
}  // namespace engine

namespace clamber {

// One booster of the in-level shop: what it gives, and its price in coins (another on "Snow") or a video.
struct ShopEntry {
    // Magnet, Coin2X or Shield: the boosters with a name and a description.
    ECharacterEffectType _effectType = ECharacterEffectType::Magnet;
    int32_t _price = 0;
    int32_t _snowPrice = 0;
    bool _adPrice = false;
    std::shared_ptr<engine::Image> _sprite;

    ECharacterEffectType EffectType() const { return _effectType; }
    int32_t Price() const { return _price; }
    int32_t SnowPrice() const { return _snowPrice; }
    bool AdPrice() const { return _adPrice; }
    const std::shared_ptr<engine::Image>& Sprite() const { return _sprite; }

    void Bind(engine::FieldBinder& binder);
};

}  // namespace clamber
