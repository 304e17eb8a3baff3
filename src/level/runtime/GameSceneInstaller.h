#pragma once

#include "scenes/SceneInstaller.h"

namespace engine {
class GameObject;
}

namespace clamber {

class LevelCamera;
class TouchPanel;

// The scope of a level (or segment) scene: the six level services, the level camera, the touch panel and the
// hint, and the injection of every object under the level context. Opened by itself it runs the level
// standalone: TestGameEntryPoint initialises it and StandaloneLevelOverlay (among the test-mode objects) shows
// coins, time and checkpoint state.
class GameSceneInstaller : public SceneInstaller {
public:
    void Bind(engine::FieldBinder& binder) override;

protected:
    void Install(engine::ContainerBuilder& builder) override;
    void TestModeInstall(engine::ContainerBuilder& builder) override;
    void Initialize() override;

private:
    engine::GameObject* _levelContextContainer = nullptr;
    TouchPanel* _touchPanel = nullptr;
    LevelCamera* _camera = nullptr;
    engine::GameObject* _hint = nullptr;
};

}  // namespace clamber
