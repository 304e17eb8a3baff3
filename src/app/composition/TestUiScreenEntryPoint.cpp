/*
 * Initialises one screen, shows it and ends there: nothing waits for a close or hides it again.
 */
#include "app/composition/TestUiScreenEntryPoint.h"

#include "engine/core/Log.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

engine::Task<> TestUiScreenEntryPoint::StartAsync(engine::CancellationToken) {
    co_await _screen.InitializeAsync();
    co_await _screen.Show(false);
    engine::Log::Info("[TestUiScreenEntryPoint] Screen shown");
}

}  // namespace clamber
