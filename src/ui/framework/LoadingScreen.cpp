#include "ui/framework/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/UiImage.h"

namespace clamber {

void LoadingScreen::Bind(engine::FieldBinder& binder) {
    binder.Field("_animatedUiPanel", _animatedUiPanel);
    binder.Field("_inputBlock", _inputBlock);
    binder.Field("_clouds", _clouds);
    binder.Field("_speed", _speed);
}

engine::Task<> LoadingScreen::InitializeAsync() {
    _animatedUiPanel->Initialize();
    _inputBlock->SetActive(false);
    co_return;
}

engine::Task<> LoadingScreen::Show() {
    _inputBlock->SetActive(true);
    co_await _animatedUiPanel->Show();
}

engine::Task<> LoadingScreen::Hide() {
    co_await _animatedUiPanel->Hide();
    _inputBlock->SetActive(false);
}

void LoadingScreen::ShowInstantly() {
    _inputBlock->SetActive(true);
    _animatedUiPanel->Show(true).Forget();
}

void LoadingScreen::HideInstantly() {
    _animatedUiPanel->Hide(true).Forget();
    _inputBlock->SetActive(false);
}

}  // namespace clamber
