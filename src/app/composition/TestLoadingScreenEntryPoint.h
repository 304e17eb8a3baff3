#pragma once

#include "engine/di/IAsyncStartable.h"

namespace clamber {

class ILoadingScreen;

// Runs a loading screen's scene opened by itself: initialises the screen, shows it for `loadingTime` seconds of
// real time, as a load would, and hides it.
class TestLoadingScreenEntryPoint final : public engine::IAsyncStartable {
public:
    TestLoadingScreenEntryPoint(ILoadingScreen& loadingScreen, float loadingTime)
        : _loadingScreen(loadingScreen), _loadingTime(loadingTime) {}

    engine::Task<> StartAsync(engine::CancellationToken cancellation) override;

private:
    ILoadingScreen& _loadingScreen;
    float _loadingTime;
};

}  // namespace clamber
