#pragma once

#include <cstdint>
#include <memory>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subject.h"
#include "ui/framework/ABasePopup.h"
#include "ui/framework/ITutorialPopup.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace clamber {

// A tutorial's steps, a picture and a text each: its next button or a tap anywhere turns to the next step, and
// passing the last one asks to close. Taps during the show animation are ignored; each show starts at step 0.
class TutorialPopup : public ABasePopup, public ITutorialPopup {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    engine::Task<> InitializeAsync() override;
    engine::Task<> Show() override;

    void SetTutorial(std::shared_ptr<Tutorial> tutorial) override;
    engine::IObservable<engine::Unit>& OnClosed() override { return _onClosed; }

    int32_t currentTutorialStep() const { return _currentTutorialStep; }

private:
    void Advance();
    void ShowStep(int32_t step);

    engine::UiImage* _tutorialImage = nullptr;
    engine::Text* _tutorialText = nullptr;
    engine::Button* _nextButton = nullptr;
    engine::Button* _backgroundTouchArea = nullptr;

    std::shared_ptr<Tutorial> _tutorial;
    int32_t _currentTutorialStep = 0;
    bool _ready = false;
    engine::Subject<> _onClosed;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
