/*
 * Keeps a text component showing the translation of a term. The target is settled in Awake, and
 * while the component is enabled a subscription repeats the translation on each language change.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/localization/Localization.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::Bind(FieldBinder& binder) {
    binder.Field("_term", _term);
    binder.Field("_text", _text);
}

void LocalizedText::Awake() {
    if (_text == nullptr) {
        _text = gameObject().GetComponent<Text>();
    }
    if (_text == nullptr) {
        _worldText = gameObject().GetComponent<TextRenderer>();
    }
}

void LocalizedText::OnEnable() {
    // Refreshing here also picks up a term or language that changed while this was disabled.
    Refresh();
    _languageChanged = Localization::Current().OnLanguageChanged().Subscribe([this](const Unit&) { Refresh(); });
}

void LocalizedText::OnDisable() {
    _languageChanged.Dispose();
}

void LocalizedText::SetTerm(std::string term) {
    _term = std::move(term);
    // While disabled the term is just stored; OnEnable translates it later.
    if (isActiveAndEnabled()) {
        Refresh();
    }
}

void LocalizedText::Refresh() {
    // An empty term leaves the text as it is instead of blanking it.
    if (_term.empty()) {
        return;
    }
    if (_text != nullptr) {
        _text->SetText(Localization::Current().Translate(_term));
    } else if (_worldText != nullptr) {
        _worldText->SetText(Localization::Current().Translate(_term));
    }
}

}  // namespace engine
