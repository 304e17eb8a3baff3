#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "ui/framework/EPopupMessageType.h"

namespace clamber {

class PopupMessageView;

// Shows sample messages on the toast scene when it is opened by itself (no game scope around it), one every
// `_interval` seconds of real time and round again, so each message type's look can be seen. In the game the
// toast scene loads under the root scope and the preview does nothing.
class PopupMessagePreview : public engine::Component {
public:
    struct Message {
        EPopupMessageType _type = EPopupMessageType::Grey;
        // A localization term.
        std::string _term;

        void Bind(engine::FieldBinder& binder);
    };

    void Bind(engine::FieldBinder& binder) override;
    void Start() override;
    void Update() override;

private:
    void ShowNext();

    PopupMessageView* _view = nullptr;
    std::vector<Message> _messages;
    float _interval = 2.5f;
    bool _running = false;
    size_t _next = 0;
    // Seconds since the last message.
    float _elapsed = 0;
};

}  // namespace clamber
