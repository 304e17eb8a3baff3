/*
 * Runs the panel that covers loads, blocks input under it and drifts the clouds each frame. The
 * awaited and the instant calls all raise one request count, which lets a hide that has finished
 * its animation tell whether it is still the latest request. InitializeAsync sets up the panel and
 * lifts the block, so it comes before the first show.
 */
#include "ui/framework/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/TextureScroll.h"
#include "engine/ui/UiImage.h"

namespace clamber {

void LoadingScreen::Bind(engine::FieldBinder& binder) {
    binder.Field("_animatedUiPanel", _animatedUiPanel);
    binder.Field("_inputBlock", _inputBlock);
    binder.Field("_clouds", _clouds);
    binder.Field("_speed", _speed);
}

void LoadingScreen::Update() {
    if (_clouds != nullptr) {
        const glm::vec2 step(_speed * engine::Time::unscaledDeltaTime(), 0.0f);
        _clouds->SetTextureOffset(engine::TextureScroll::Advance(_clouds->textureOffset(), step));
    }
}

engine::Task<> LoadingScreen::InitializeAsync() {
    _animatedUiPanel->Initialize();
    _inputBlock->SetActive(false);
    co_return;
}

engine::Task<> LoadingScreen::Show() {
    ++_requests;
    _inputBlock->SetActive(true);
    co_await _animatedUiPanel->Show();
}

engine::Task<> LoadingScreen::Hide() {
    // If this hide takes number 1 and a show during the fade raises the count to 2, the check
    // below fails and the block stays.
    const uint64_t request = ++_requests;
    co_await _animatedUiPanel->Hide();
    // A show asked for meanwhile finished this hide at once and keeps the block up.
    if (request == _requests) {
        _inputBlock->SetActive(false);
    }
}

void LoadingScreen::ShowInstantly() {
    ++_requests;
    _inputBlock->SetActive(true);
    _animatedUiPanel->Show(true).Forget();
}

void LoadingScreen::HideInstantly() {
    // Outdates an awaited Hide that is still running, so it skips its own last step.
    ++_requests;
    _animatedUiPanel->Hide(true).Forget();
    _inputBlock->SetActive(false);
}

}  // namespace clamber
