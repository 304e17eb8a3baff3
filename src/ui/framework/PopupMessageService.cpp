/*
 * Loads the toast's scene on first use, then hands each accepted message to its view. The flag
 * covers the time the load is awaited, so overlapping calls can't start a second one.
 */
#include "ui/framework/PopupMessageService.h"

#include "scenes/SceneHelper.h"

namespace clamber {

PopupMessageService::PopupMessageService(engine::ContentSystem& content, std::string viewScene)
    : _content(content), _viewScene(std::move(viewScene)) {}

engine::Task<> PopupMessageService::ShowMessage(EPopupMessageType type, std::string text) {
    if (_loading) {
        co_return;
    }
    if (_popupMessageView == nullptr) {
        _loading = true;
        try {
            engine::SceneHandle handle = co_await _content.LoadSceneAsync(_viewScene);
            // Stays null if the load or this lookup throws, so the next message tries again.
            _popupMessageView = SceneHelper::GetRoot<IPopupMessageView>(*handle.scene());
        } catch (...) {
            // Without this a failed load would drop every later message too.
            _loading = false;
            throw;
        }
        _loading = false;
    }
    co_await _popupMessageView->Show(type, std::move(text));
}

}  // namespace clamber
