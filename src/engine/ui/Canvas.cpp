/*
 * Keeps a shared registry of enabled canvases and turns the root ones into scaled, laid-out trees.
 * Enabling and disabling maintain the registry, InDrawOrder filters and sorts it, and UpdateLayout
 * sizes the root rectangle, writes its transform and passes the tree to CanvasLayout. A nested
 * canvas stays in the registry but is skipped both in the ordering and in the layout.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/platform/Display.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

uint64_t nextEnableSequence = 1;

}  // namespace

void Canvas::Bind(FieldBinder& binder) {
    binder.Field("_sortingOrder", _sortingOrder);
    binder.Field("_referenceResolution", _referenceResolution);
    binder.Field("_matchWidthOrHeight", _matchWidthOrHeight);
}

void Canvas::Awake() {
    _rect = &RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
    // A fresh number on each enable puts a canvas that was switched off and on again above its
    // equals in sorting order.
    _enableSequence = nextEnableSequence++;
    EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

RectTransform& Canvas::rectTransform() {
    // Callers may need the rectangle before Awake has run, so it is looked up on demand and then
    // cached.
    if (_rect == nullptr) {
        _rect = &RectTransform::Of(gameObject());
    }
    return *_rect;
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        // An outer canvas whose component is disabled doesn't count, so this one then acts as a
        // root.
        if (auto* outer = t->gameObject().GetComponent<Canvas>(); outer != nullptr && outer->enabled()) {
            return false;
        }
    }
    return true;
}

// The result is one static vector refilled by each call: a held reference changes with the next
// call, so copy it if the loop body may lead back here.
const std::vector<Canvas*>& Canvas::InDrawOrder() {
    static std::vector<Canvas*> ordered;
    ordered.clear();
    for (Canvas* canvas : EnabledCanvases()) {
        if (canvas->isRootCanvas()) {
            ordered.push_back(canvas);
        }
    }
    std::sort(ordered.begin(), ordered.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder) {
            return a->_sortingOrder < b->_sortingOrder;
        }
        // Sequence numbers are unique, so ties are settled the same way each time although
        // std::sort isn't stable.
        return a->_enableSequence < b->_enableSequence;
    });
    return ordered;
}

void Canvas::ForceUpdateCanvases() {
    // A copy: layout code may enable another canvas, which would reorder the shared list mid-walk.
    const std::vector<Canvas*> canvases = InDrawOrder();
    for (Canvas* canvas : canvases) {
        canvas->UpdateLayout();
    }
}

float Canvas::ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) {
        return 1.0f;
    }
    // Blending the logarithms keeps a screen twice as wide and half as tall at the reference scale.
    float widthLog = std::log2(screen.x / reference.x);
    float heightLog = std::log2(screen.y / reference.y);
    // Screen 3840x1080 on reference 1920x1080 gives logs 1 and 0; a match of 0.5 blends them to
    // 0.5, a factor of about 1.41.
    float blend = widthLog + (heightLog - widthLog) * std::clamp(match, 0.0f, 1.0f);
    return std::exp2(blend);
}

UiRect Canvas::SafeAreaFor(glm::vec2 screen) {
    const Display& display = Display::Current();
    glm::vec2 displaySize = display.size();
    PixelRect safe = display.SafeArea();
    // The display and the drawable may differ in pixel size (high-DPI windows): the insets scale along.
    glm::vec2 ratio = displaySize.x > 0 && displaySize.y > 0 ? screen / displaySize : glm::vec2(1.0f);
    // The display's y runs down from the top, so the rectangle's bottom edge becomes the minimum:
    // height 1000, safe y 100 and height 850 give 1000 - 950 = 50.
    glm::vec2 min{safe.x * ratio.x, screen.y - (safe.y + safe.height) * ratio.y};
    return {min, glm::vec2(safe.width, safe.height) * ratio};
}

void Canvas::UpdateLayout() {
    glm::vec2 screen = Display::Current().size();
    if (Engine* engine = Engine::TryCurrent()) {
        screen = glm::vec2(engine->input().screenSize());
    }
    UpdateLayout(screen, SafeAreaFor(screen));
}

void Canvas::UpdateLayout(glm::vec2 screen, const UiRect& safeArea) {
    if (!isRootCanvas()) {
        return;
    }
    RectTransform& root = rectTransform();
    _scaleFactor = ScaleFactorFor(screen, _referenceResolution, _matchWidthOrHeight);
    glm::vec2 size = screen / _scaleFactor;
    root.PlaceDriven(0, 0, size.x);
    root.PlaceDriven(1, 0, size.y);

    // The canvas's lower left lands on the screen's: world positions below it are screen pixels.
    glm::vec3 position(screen * root.pivot(), 0.0f);
    glm::vec3 scale(_scaleFactor, _scaleFactor, 1.0f);
    Transform& t = transform();
    if (t.localPosition() != position) {
        t.SetLocalPosition(position);
    }
    if (t.localScale() != scale) {
        t.SetLocalScale(scale);
    }
    if (t.localRotation() != glm::quat(1, 0, 0, 0)) {
        t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    // Into the root's local space, whose origin is the pivot: with a 1080 pixel wide screen, pivot
    // 0.5 and scale 2, a safe left edge at 0 becomes (0 - 540) / 2 = -270, the root's own left
    // edge.
    UiRect safeLocal{(safeArea.min - glm::vec2(position)) / _scaleFactor, safeArea.size / _scaleFactor};
    _layout.Run(root, safeLocal);
}

}  // namespace engine
