#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/ECharacterEffectType.h"
#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class IObjectResolver;
class Image;
}  // namespace engine

namespace clamber {

class Tutorial;

// Shows a level screen or popup opened by itself as a level would fill it: the screen is injected from the scene's
// scope (whose test-mode installers bring PreviewServicesInstaller where it needs game services), the
// designer-set sample values go into its setters, and it is initialised and shown unless something else did it by
// its first frame. It sits on a test-mode object of the screen's scene, so in the game it never wakes.
class LevelScreenPreview : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Start() override;

    void Construct(engine::IObjectResolver& resolver);

private:
    void Fill();
    engine::Task<> ShowScreen();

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
    std::shared_ptr<Tutorial> _tutorial;
    ECharacterEffectType _booster = ECharacterEffectType::Magnet;
    int32_t _price = 150;
    std::shared_ptr<engine::Image> _sprite;
};

}  // namespace clamber
