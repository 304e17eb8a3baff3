/*
 * Steps through a tutorial one picture and text at a time. Both buttons lead to Advance, which
 * either shows the next step through ShowStep or signals OnClosed after the last. The popup does
 * not hide itself at that point: whoever listens to OnClosed has to do it. SetTutorial and Show
 * both return to step 0, so they can come in either order.
 */
#include "ui/level/TutorialPopup.h"

#include "engine/core/Ref.h"
#include "engine/data/FieldBinder.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/Tutorial.h"

namespace clamber {

void TutorialPopup::Bind(engine::FieldBinder& binder) {
    ABasePopup::Bind(binder);
    binder.Field("_tutorialImage", _tutorialImage);
    binder.Field("_tutorialText", _tutorialText);
    binder.Field("_nextButton", _nextButton);
    binder.Field("_backgroundTouchArea", _backgroundTouchArea);
}

void TutorialPopup::OnDestroy() {
    _subscriptions.Dispose();
}

engine::Task<> TutorialPopup::InitializeAsync() {
    // The handler captures this, so the subscriptions must end with the popup; OnDestroy disposes
    // them.
    auto advance = [this](const engine::Unit&) { Advance(); };
    _subscriptions.Add(_nextButton->OnClick().Subscribe(advance));
    _subscriptions.Add(_backgroundTouchArea->OnClick().Subscribe(advance));
    co_await ABasePopup::InitializeAsync();
}

engine::Task<> TutorialPopup::Show() {
    _ready = false;
    ShowStep(0);
    // The popup can be destroyed while its show animation is awaited, so _ready is written only if
    // the reference still holds.
    engine::Ref<TutorialPopup> self(this);
    co_await ABasePopup::Show();
    if (self) {
        _ready = true;
    }
}

void TutorialPopup::SetTutorial(std::shared_ptr<Tutorial> tutorial) {
    _tutorial = std::move(tutorial);
    ShowStep(0);
}

void TutorialPopup::Advance() {
    if (!_ready || _tutorial == nullptr) {
        return;
    }
    const auto steps = static_cast<int32_t>(_tutorial->TutorialSteps().size());
    // With 3 steps, a tap on step 1 shows step 2 and a tap on step 2 closes. An empty tutorial
    // gives 0 >= -1 and closes on the first tap.
    if (_currentTutorialStep >= steps - 1) {
        _onClosed.OnNext();
        return;
    }
    ShowStep(_currentTutorialStep + 1);
}

void TutorialPopup::ShowStep(int32_t step) {
    _currentTutorialStep = step;
    // The index is reset even without a tutorial, while the picture and text stay as they were.
    if (_tutorial == nullptr || step >= static_cast<int32_t>(_tutorial->TutorialSteps().size())) {
        return;
    }
    const Tutorial::TutorialStep& shown = _tutorial->TutorialSteps()[step];
    // A step without a picture shows its text alone.
    _tutorialImage->SetSprite(shown.Image());
    _tutorialImage->SetEnabled(shown.Image() != nullptr);
    _tutorialText->SetText(engine::Localization::Current().Translate(shown.Text()));
}

}  // namespace clamber
