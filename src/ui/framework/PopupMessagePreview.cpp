/*
 * Cycles through sample messages on a timer. Start decides once whether the preview runs and shows
 * the first message at once; Update then adds up real time and calls ShowNext when the interval is
 * reached.
 */
#include "ui/framework/PopupMessagePreview.h"

#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/localization/Localization.h"
#include "scenes/SceneScopeParent.h"
#include "ui/framework/PopupMessageView.h"

namespace clamber {

void PopupMessagePreview::Message::Bind(engine::FieldBinder& binder) {
    binder.Field("_type", _type);
    binder.Field("_term", _term);
}

void PopupMessagePreview::Bind(engine::FieldBinder& binder) {
    binder.Field("_view", _view);
    binder.Field("_messages", _messages);
    binder.Field("_interval", _interval);
}

void PopupMessagePreview::Start() {
    // ShowNext relies on this check: it uses the view, indexes the list and divides by its size.
    _running = SceneScopeParent::Current().Parent() == nullptr && _view != nullptr && !_messages.empty();
    if (_running) {
        ShowNext();
    }
}

void PopupMessagePreview::Update() {
    if (!_running) {
        return;
    }
    _elapsed += engine::Time::unscaledDeltaTime();
    if (_elapsed >= _interval) {
        ShowNext();
    }
}

void PopupMessagePreview::ShowNext() {
    const Message& message = _messages[_next];
    // With three messages the index runs 0, 1, 2, 0.
    _next = (_next + 1) % _messages.size();
    _elapsed = 0;
    // A later message cuts this one short, and unloading the scene ends it: nobody waits for it.
    _view->Show(message._type, engine::Localization::Current().Translate(message._term)).Forget();
}

}  // namespace clamber
