#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IBackHandler.h"

namespace engine {

class Button;

// Makes a button the back action of its canvas: the back key clicks it (if it is interactable). Without a
// button it only keeps the back key from reaching the canvases below (a loading screen's input block).
class BackButton : public Component, public IBackHandler {
public:
    void Bind(FieldBinder& binder) override;
    void Awake() override;
    void OnBack() override;

    void SetButton(Button* button) { _button = button; }

private:
    Button* _button = nullptr;
};

}  // namespace engine
