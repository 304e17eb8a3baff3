#pragma once

#include "engine/core/Component.h"
#include "engine/data/Color.h"
#include "engine/render/IHasAlpha.h"

#include <glm/vec2.hpp>

namespace engine {

class RectTransform;
struct UiDrawContext;

// Something drawn in a canvas: a colour, and whether taps on its rectangle stop at it (the raycast target).
// Drawn in hierarchy order, parents before children, so later siblings lie on top.
class Graphic : public Component, public IHasAlpha {
public:
    void Bind(FieldBinder& binder) override;
    void Awake() override;

    const Color& color() const { return _color; }
    void SetColor(const Color& value) { _color = value; }
    float alpha() const override { return _color.a; }
    void SetAlpha(float value) override { _color.a = value; }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // A multiplier controls put over the designer's colour (a button's pressed tint).
    const Color& tint() const { return _tint; }
    void SetTint(const Color& value) { _tint = value; }
    Color drawColor() const { return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a}; }

    RectTransform& rectTransform();

    // Whether a tap at `local` (this rectangle's local space, already inside it) counts as hitting it.
    virtual bool IsRaycastLocationValid(glm::vec2 /*local*/) { return true; }
    virtual void Draw(const UiDrawContext& context) = 0;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    Color _tint = Color::White();
    RectTransform* _rect = nullptr;
};

}  // namespace engine
