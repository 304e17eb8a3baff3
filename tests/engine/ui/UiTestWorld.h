#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace engine::testing {

// A running engine with an event system and one empty running scene, a screen of a chosen size, and helpers
// to build UI in code and to touch it. Pointer positions are window pixels (y down), as the platform sends them.
class UiTestWorld : public ::testing::Test {
public:
    UiTestWorld() {
        RegisterUiTypes();
        events = &engine.AddSystem(std::make_unique<EventSystem>());
        scene = &engine.scenes().CreateScene("ui");
        scene->Run();
        SetScreen({1920, 1080});
    }
    ~UiTestWorld() override {
        Display::Current().SetInsets(0, 0, 0, 0);
        Display::Current().SetSize({1920, 1080});
    }

    void SetScreen(glm::ivec2 size) {
        engine.input().SetScreenSize(size);
        Display::Current().SetSize(glm::vec2(size));
        Display::Current().SetInsets(0, 0, 0, 0);
    }

    Canvas& MakeCanvas(int32_t sortingOrder = 0, const std::string& name = "canvas") {
        auto& canvas = scene->CreateObject(name).AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        return canvas;
    }

    // A child rectangle of `size` with its anchors and pivot at the parent's centre (or where given).
    RectTransform& MakeRect(RectTransform& parent, const std::string& name, glm::vec2 size, glm::vec2 position = {0, 0},
                            glm::vec2 anchor = {0.5f, 0.5f}) {
        GameObject& object = scene->CreateObject(name, &parent.transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    static void Layout() { Canvas::ForceUpdateCanvases(); }

    void Frame() { engine.RunFrame(1.0f / 60.0f); }
    void Down(glm::vec2 at, int32_t id = 0) {
        engine.input().PushPointer(PointerPhase::Down, id, at);
        Frame();
    }
    void MoveTo(glm::vec2 at, int32_t id = 0) {
        engine.input().PushPointer(PointerPhase::Move, id, at);
        Frame();
    }
    void Up(glm::vec2 at, int32_t id = 0) {
        engine.input().PushPointer(PointerPhase::Up, id, at);
        Frame();
    }
    void Tap(glm::vec2 at, int32_t id = 0) {
        Down(at, id);
        Up(at, id);
    }
    void PressKey(Key key) {
        engine.input().PushKey(key, true);
        Frame();
        engine.input().PushKey(key, false);
        Frame();
    }

    Engine engine;
    EventSystem* events = nullptr;
    Scene* scene = nullptr;
};

// Bounds in canvas world space (screen pixels from the lower left) compared with a tolerance.
inline ::testing::AssertionResult BoundsNear(const UiRect& actual, glm::vec2 min, glm::vec2 max,
                                             float tolerance = 0.01f) {
    glm::vec2 actualMax = actual.max();
    if (std::abs(actual.min.x - min.x) > tolerance || std::abs(actual.min.y - min.y) > tolerance ||
        std::abs(actualMax.x - max.x) > tolerance || std::abs(actualMax.y - max.y) > tolerance) {
        return ::testing::AssertionFailure()
               << "bounds (" << actual.min.x << ", " << actual.min.y << ")-(" << actualMax.x << ", " << actualMax.y
               << "), expected (" << min.x << ", " << min.y << ")-(" << max.x << ", " << max.y << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
