/*
 * Ties a set of optional widgets to one reactive boolean for as long as the component is enabled.
 * OnEnable subscribes to the value, the widgets and the language, and OnDisable ends those
 * subscriptions. The toggle and the flip button only write the value; the label is refreshed
 * through the value's own subscription, so both routes end in ShowValue. Update is separate from
 * this and drives the radial fill from the clock.
 */
#include "engine/ui/UiGallery.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

namespace engine {

void UiGallery::Bind(FieldBinder& binder) {
    binder.Field("_radialFill", _radialFill);
    binder.Field("_fillSeconds", _fillSeconds);
    binder.Field("_toggle", _toggle);
    binder.Field("_valueText", _valueText);
    binder.Field("_flipButton", _flipButton);
    binder.Field("_languageButton", _languageButton);
    binder.Field("_quitButton", _quitButton);
}

void UiGallery::OnEnable() {
    if (_toggle != nullptr) {
        // Both sides publish only real changes, so the pair can't echo each other forever.
        _subscriptions.push_back(_value.Subscribe([this](const bool& on) { _toggle->SetIsOn(on); }));
        _subscriptions.push_back(_toggle->OnValueChanged().Subscribe([this](const bool& on) { _value.SetValue(on); }));
    }
    _subscriptions.push_back(_value.Subscribe([this](const bool&) { ShowValue(); }));
    // The label holds text that is already translated, so a language change must write it again
    // even though the value stays the same.
    _subscriptions.push_back(
        Localization::Current().OnLanguageChanged().Subscribe([this](const Unit&) { ShowValue(); }));
    if (_flipButton != nullptr) {
        _subscriptions.push_back(
            _flipButton->OnClick().Subscribe([this](const Unit&) { _value.SetValue(!_value.Value()); }));
    }
    if (_languageButton != nullptr) {
        _subscriptions.push_back(_languageButton->OnClick().Subscribe([](const Unit&) {
            Localization& localization = Localization::Current();
            // A current language other than Russian, not just English, switches to Russian.
            localization.SetCurrentLanguage(localization.CurrentLanguage() == "Russian" ? "English" : "Russian");
        }));
    }
    if (_quitButton != nullptr) {
        _subscriptions.push_back(_quitButton->OnClick().Subscribe([](const Unit&) {
            if (Engine* engine = Engine::TryCurrent()) {
                engine->RequestQuit();
            }
        }));
    }
}

void UiGallery::OnDisable() {
    // The callbacks hold `this`, so they must not outlive the enabled state. Emptying the list
    // afterwards lets the next OnEnable start afresh.
    for (Disposable& subscription : _subscriptions) {
        subscription.Dispose();
    }
    _subscriptions.clear();
}

void UiGallery::Update() {
    if (_radialFill != nullptr && _fillSeconds > 0) {
        // Real time: the sweep keeps going while the game is paused, as UI animations do.
        double turns = Time::unscaledTime() / static_cast<double>(_fillSeconds);
        // Only the fraction of a turn is kept: with 2 seconds a turn, 5 seconds make 2.5 turns and
        // a fill of 0.5. The whole turns come off in double, before the cast, so a long run
        // doesn't cost the sweep its precision.
        _radialFill->SetFillAmount(static_cast<float>(turns - std::floor(turns)));
    }
}

void UiGallery::ShowValue() {
    if (_valueText != nullptr) {
        _valueText->SetText(Localization::Current().Translate(_value.Value() ? "On" : "Off"));
    }
}

}  // namespace engine
