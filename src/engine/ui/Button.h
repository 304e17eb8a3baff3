#pragma once

#include "engine/reactive/Subject.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that reports taps: a press and a release on it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    IObservable<Unit>& OnClick() { return _onClick; }
    // Clicks it from code (a back key, a tutorial): only while it is active and interactable.
    void Click();

    void OnPointerClick(PointerEventData& event) override;

private:
    Subject<Unit> _onClick;
};

}  // namespace engine
