/*
 * Binds a graphic's colour and raycast flag to its data, and caches its rectangle; the tint isn't
 * bound.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Bind(FieldBinder& binder) {
    binder.Field("_color", _color);
    binder.Field("_raycastTarget", _raycastTarget);
}

void Graphic::Awake() {
    _rect = &RectTransform::Of(gameObject());
}

// Looks the rectangle up itself when called before Awake.
RectTransform& Graphic::rectTransform() {
    if (_rect == nullptr) {
        _rect = &RectTransform::Of(gameObject());
    }
    return *_rect;
}

}  // namespace engine
