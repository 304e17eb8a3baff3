/*
 * Fills one icon from a database entry and opens that entry's page on a tap. The click is
 * connected in Awake and the address is read only when the tap comes, so Init may follow later.
 */
#include "ui/menu/OurGameIconTemplate.h"

#include "engine/data/FieldBinder.h"
#include "engine/localization/Localization.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace clamber {

void OurGameIconTemplate::Bind(engine::FieldBinder& binder) {
    binder.Field("_button", _button);
    binder.Field("_icon", _icon);
    binder.Field("_nameGame", _nameGame);
}

void OurGameIconTemplate::Awake() {
    _click = _button->OnClick().Subscribe([this](const engine::Unit&) { OpenUrl(); });
}

void OurGameIconTemplate::OnDestroy() {
    _click.Dispose();
}

void OurGameIconTemplate::Init(const OurGamesDatabase::OurGameIcon& data) {
    _icon->SetSprite(data.Sprite());
    _nameGame->SetText(engine::Localization::Current().Translate(data.Name()));
    _url = data.Url();
}

void OurGameIconTemplate::OpenUrl() {
    // Covers a tap before Init as well as an entry without an address.
    if (_url.empty()) {
        return;
    }
    // An opener set from outside replaces the platform's one entirely.
    if (_open) {
        _open(_url);
    } else {
        engine::UrlOpener::Open(_url);
    }
}

}  // namespace clamber
