#pragma once

#include "engine/reactive/Subject.h"
#include "engine/ui/IToggle.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off control: a tap flips it. Its `_graphic` (a check mark, a knob) is shown while it is on and its
// `_offGraphic` while it is off.
class Toggle : public Selectable, public IPointerClickHandler, public IToggle {
public:
    void Bind(FieldBinder& binder) override;
    void Awake() override;

    bool isOn() const override { return _isOn; }
    // Publishes only a real change.
    void SetIsOn(bool value) override;
    void SetIsOnWithoutNotify(bool value);
    IObservable<bool>& OnValueChanged() override { return _onValueChanged; }
    // What shows while it is on, and while it is off (either may be null).
    void SetGraphics(Graphic* on, Graphic* off);

    void OnPointerClick(PointerEventData& event) override;

private:
    void ShowState();

    bool _isOn = false;
    Graphic* _graphic = nullptr;
    Graphic* _offGraphic = nullptr;
    Subject<bool> _onValueChanged;
};

}  // namespace engine
