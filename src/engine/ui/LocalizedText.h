#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace engine {

class Text;
class TextRenderer;

// Shows a term of the localization table in a Text (its own object's unless set) or, on an object of the world
// without one, in its TextRenderer (a sign in a level), translated when it is shown and again whenever the
// language changes while it is. Nothing is looked up before it is first shown,
// so a text enabled after the saved language is applied never flashes the default language.
class LocalizedText : public Component {
public:
    void Bind(FieldBinder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::string& term() const { return _term; }
    void SetTerm(std::string term);

private:
    void Refresh();

    std::string _term;
    Text* _text = nullptr;
    TextRenderer* _worldText = nullptr;
    Disposable _languageChanged;
};

}  // namespace engine
