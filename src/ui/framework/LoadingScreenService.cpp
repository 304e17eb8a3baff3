/*
 * Turns overlapping loads into one show and one hide of the screen. StartLoading and StopLoading
 * change a shared counter, then UpdateState fetches the screen if needed and compares the counter
 * with what the screen was last told to do.
 */
#include "ui/framework/LoadingScreenService.h"

#include "engine/tasks/Scheduler.h"

namespace clamber {

void LoadingScreenService::Construct(std::shared_ptr<ISpecialSceneProvider> specialSceneProvider) {
    _specialSceneProvider = std::move(specialSceneProvider);
}

engine::Task<> LoadingScreenService::StartLoading() {
    ++_counter;
    co_await UpdateState();
}

engine::Task<> LoadingScreenService::StopLoading() {
    --_counter;
    co_await UpdateState();
}

engine::Task<> LoadingScreenService::UpdateState() {
    if (_loadingScreen == nullptr) {
        if (_fetching) {
            // Overlapping first calls share one load, or the loading scene would be loaded twice.
            co_await engine::WaitUntil([this] { return !_fetching; });
        } else {
            _fetching = true;
            try {
                _loadingScreen = co_await _specialSceneProvider->GetScene<ILoadingScreen>();
            } catch (...) {
                // Left set, this flag would keep later callers waiting for a fetch that has
                // already ended.
                _fetching = false;
                throw;
            }
            _fetching = false;
        }
        if (_loadingScreen == nullptr) {
            co_return;
        }
    }
    // The counter is read after the fetch: a load that started and stopped meanwhile leaves it at
    // 0, and nothing is shown.
    if (_onScreen && _counter == 0) {
        co_await Hide();
    } else if (!_onScreen && _counter > 0) {
        co_await Show();
    }
}

engine::Task<> LoadingScreenService::Show() {
    // Set before the wait, so a second load starting during the fade doesn't show the screen
    // again.
    _onScreen = true;
    co_await _loadingScreen->Show();
}

engine::Task<> LoadingScreenService::Hide() {
    _onScreen = false;
    co_await _loadingScreen->Hide();
}

}  // namespace clamber
