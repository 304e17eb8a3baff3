#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/reactive/CompositeDisposable.h"

namespace engine {
class Container;
}

namespace clamber {

class LevelCamera;
class Player;
class SkinShopDatabase;
class TouchPanel;

// A development tool for the character lab: it stands in for the level controller and the level's scope so
// the real player can be tried on its own. At start it builds a scope with the level services, the touch
// panel, the level camera and the skin service, injects every object of its scene, and runs the level objects'
// lifecycle: a run starts at the first touch, and `_restartDelay` seconds (real time) after a death every
// object restarts and waits for the next touch.
class CharacterLabDriver : public engine::Component {
public:
    CharacterLabDriver();
    ~CharacterLabDriver() override;

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool Running() const { return _running; }

private:
    void BuildScope();
    void Restart();
    void OnTouch();

    Player* _player = nullptr;
    TouchPanel* _touchPanel = nullptr;
    LevelCamera* _levelCamera = nullptr;
    std::shared_ptr<SkinShopDatabase> _skins;
    float _restartDelay = 1.5f;

    std::unique_ptr<engine::Container> _scope;
    engine::CompositeDisposable _subscriptions;
    bool _running = false;
    double _restartAt = -1;  // unscaled time of a pending restart; negative when none
};

}  // namespace clamber
