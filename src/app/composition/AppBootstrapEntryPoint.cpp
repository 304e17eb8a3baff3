/*
 * Awaits the transition into AppStateBoot, so the start task finishes only when that transition
 * does.
 */
#include "app/composition/AppBootstrapEntryPoint.h"

#include "app/states/AppStateBoot.h"
#include "app/states/IAppStateService.h"

namespace clamber {

engine::Task<> AppBootstrapEntryPoint::StartAsync(engine::CancellationToken) {
    co_await _appStateService->GoToStateAsync<AppStateBoot>();
}

}  // namespace clamber
