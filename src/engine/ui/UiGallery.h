#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"

namespace engine {

class Button;
class Text;
class Toggle;
class UiImage;

// The behaviour of the development gallery of widgets (scenes/dev/ui_gallery): a radial fill sweeping round,
// a toggle bound both ways to a reactive value (a button flips the value, the toggle follows; a tap on the
// toggle changes the value, its label follows), a button switching the language between English and Russian, and
// a back button that quits (the back key clicks it).
class UiGallery : public Component {
public:
    void Bind(FieldBinder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    ReactiveProperty<bool>& value() { return _value; }

private:
    void ShowValue();

    UiImage* _radialFill = nullptr;
    float _fillSeconds = 2;
    Toggle* _toggle = nullptr;
    Text* _valueText = nullptr;
    Button* _flipButton = nullptr;
    Button* _languageButton = nullptr;
    Button* _quitButton = nullptr;

    ReactiveProperty<bool> _value{true};
    std::vector<Disposable> _subscriptions;
};

}  // namespace engine
