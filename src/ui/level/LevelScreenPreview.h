#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/ECharacterEffectType.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace clamber {

// Fills a level screen or popup opened by itself as a level would: the designer-set sample values go into its
// setters before the scene's scope shows it. It sits on a test-mode object of the screen's scene, so in the game it
// never wakes.
class LevelScreenPreview : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    // Called with the test-mode objects' injection, after the scope injected the screen and before it shows it.
    void Construct();

private:
    engine::GameObject* _screen = nullptr;
    int32_t _stars = 2;
    int32_t _level = 3;
    float _time = 9.25f;
    float _threeStarTime = 8;
    float _twoStarTime = 12;
    int32_t _reward = 30;
    int32_t _bonus = 1;
    // The balance before the win.
    int32_t _money = 120;
    bool _checkPoint = true;
    ECharacterEffectType _booster = ECharacterEffectType::Magnet;
    int32_t _price = 150;
    std::shared_ptr<engine::Image> _sprite;
};

}  // namespace clamber
