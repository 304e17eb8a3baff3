#pragma once

#include "scenes/SceneInstaller.h"

namespace clamber {

// The scope of the loading screen's scene. Opened by itself, TestLoadingScreenEntryPoint shows the scene's loading
// screen (the ILoadingScreen on a root object) for `_loadingTime` seconds, then hides it.
class LoadingScreenSceneInstaller : public SceneInstaller {
public:
    void Bind(engine::FieldBinder& binder) override;

protected:
    void TestModeInstall(engine::ContainerBuilder& builder) override;

private:
    // Seconds of real time.
    float _loadingTime = 2;
};

}  // namespace clamber
