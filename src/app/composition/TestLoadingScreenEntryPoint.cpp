/*
 * Takes one loading screen through initialising, showing, a wait and hiding, each step awaited
 * before the next begins.
 */
#include "app/composition/TestLoadingScreenEntryPoint.h"

#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"
#include "ui/framework/ILoadingScreen.h"

namespace clamber {

engine::Task<> TestLoadingScreenEntryPoint::StartAsync(engine::CancellationToken cancellation) {
    co_await _loadingScreen.InitializeAsync();
    co_await _loadingScreen.Show();
    engine::Log::Info("[TestLoadingScreenEntryPoint] Loading screen shown for {} s", _loadingTime);
    // Real time, so that the wait doesn't follow the game's time scale.
    co_await engine::Delay(_loadingTime, engine::DelayType::RealTime, cancellation);
    co_await _loadingScreen.Hide();
    engine::Log::Info("[TestLoadingScreenEntryPoint] Loading screen hidden");
}

}  // namespace clamber
