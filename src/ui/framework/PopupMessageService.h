#pragma once

#include <string>

#include "engine/content/ContentSystem.h"
#include "engine/content/SceneHandle.h"
#include "ui/framework/IPopupMessageService.h"
#include "ui/framework/IPopupMessageView.h"

namespace clamber {

// Loads the toast's scene on the first message and keeps it for the rest of the run.
class PopupMessageService : public IPopupMessageService {
public:
    PopupMessageService(engine::ContentSystem& content, std::string viewScene);

    // A message asked for while the toast's scene is still loading is dropped.
    engine::Task<> ShowMessage(EPopupMessageType type, std::string text) override;

private:
    engine::ContentSystem& _content;
    std::string _viewScene;
    IPopupMessageView* _popupMessageView = nullptr;
    bool _loading = false;
};

}  // namespace clamber
