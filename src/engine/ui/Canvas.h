#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/CanvasLayout.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

// The root of a screen's UI, drawn over the world in screen space. Canvases are drawn by sorting order (higher
// on top; equal orders in the order they were enabled) and take taps top first.
//
// The scaler sizes the canvas in canvas units so that designs made for the reference resolution fit any
// screen: the scale factor blends the width ratio and the height ratio (geometrically) by matchWidthOrHeight,
// 0 matching the width, 1 the height. A canvas under another canvas is a plain rectangle of the outer one.
class Canvas : public Component {
public:
    void Bind(FieldBinder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int32_t value) { _sortingOrder = value; }
    glm::vec2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 value) { _referenceResolution = value; }
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { _matchWidthOrHeight = value; }

    // Screen pixels per canvas unit, as of the last layout.
    float scaleFactor() const { return _scaleFactor; }
    RectTransform& rectTransform();
    // Whether it draws and takes taps itself (no canvas above it in the hierarchy).
    bool isRootCanvas() const;

    // Lays the canvas out for the engine's screen and the display's safe area.
    void UpdateLayout();
    // `screen` in pixels; `safeArea` in screen pixels from the lower left.
    void UpdateLayout(glm::vec2 screen, const UiRect& safeArea);

    // Enabled root canvases from the bottom one to the top one.
    static const std::vector<Canvas*>& InDrawOrder();
    // Lays out every enabled canvas now, for code that needs rectangles before the frame does it.
    static void ForceUpdateCanvases();
    static float ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match);
    // The display's safe area in screen pixels from the lower left, for a screen of `screen` pixels.
    static UiRect SafeAreaFor(glm::vec2 screen);

private:
    int32_t _sortingOrder = 0;
    glm::vec2 _referenceResolution{1920.0f, 1080.0f};
    float _matchWidthOrHeight = 0.5f;

    float _scaleFactor = 1.0f;
    uint64_t _enableSequence = 0;
    RectTransform* _rect = nullptr;
    CanvasLayout _layout;
};

}  // namespace engine
