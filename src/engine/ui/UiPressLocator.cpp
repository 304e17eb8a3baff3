/*
 * Turns an element's name into a window pixel to press, or into a sentence saying why no press
 * would land. Locate brings the layout up to date, then walks the canvas elements from the topmost
 * down and puts those with the name through Check, which ends in a real raycast and a handler
 * search. The first element to pass ends the walk; otherwise the first failure is reported. A name
 * the walk never met goes to Unreached, which looks through the scenes' objects instead.
 */
#include "engine/ui/UiPressLocator.h"

#include <cstdio>
#include <optional>

#include <glm/vec4.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventHandlerSearch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

PressPoint Problem(std::string problem) {
    return {false, glm::vec2(0.0f), std::move(problem)};
}

std::string Pixels(glm::vec2 point) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", static_cast<double>(point.x), static_cast<double>(point.y));
    return text;
}

// Climbs from the object towards the root, so the ancestor counts as within itself, and a null
// object is within nothing.
bool IsWithin(GameObject* object, const GameObject& ancestor) {
    for (Transform* at = object != nullptr ? &object->transform() : nullptr; at != nullptr; at = at->parent()) {
        if (&at->gameObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

// Whether anything of `object`'s branch would stop a tap (a raycast target).
bool TakesTaps(GameObject& object) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic != nullptr && graphic->isActiveAndEnabled() && graphic->raycastTarget()) {
            return true;
        }
    }
    for (Transform* child : object.transform().children()) {
        if (TakesTaps(child->gameObject())) {
            return true;
        }
    }
    return false;
}

// Why a visited element of that name can't be pressed, or where it can.
PressPoint Check(const CanvasWalk::Element& element, glm::ivec2 screen) {
    if (!element.groups.blocksRaycasts) {
        return Problem("a CanvasGroup above it lets taps through");
    }
    const RectTransform& rect = *element.rect;
    // The fourth component of 1 makes the matrix apply its translation too, not just rotation and
    // scale.
    const glm::vec2 centre = glm::vec2(rect.transform().localToWorldMatrix() * glm::vec4(rect.rect().center(), 0, 1));
    // Canvas world space has y up from the screen's foot; window pixels have it down from the top.
    const glm::vec2 window(centre.x, static_cast<float>(screen.y) - centre.y);
    // On a screen 1080 high, a centre at y 200 has become window y 880. The right and bottom
    // limits are excluded, and the negated test also turns away NaN.
    if (!(window.x >= 0 && window.y >= 0 && window.x < static_cast<float>(screen.x) &&
          window.y < static_cast<float>(screen.y))) {
        return Problem("its centre " + Pixels(window) + " is off the screen");
    }
    if (element.clip && !element.clip->Contains(centre)) {
        return Problem("a mask above it hides its centre");
    }
    // The raycast takes the centre in canvas space, y up, not the flipped window point.
    Graphic* hit = GraphicRaycaster::Raycast(centre);
    // A hit on a child, such as a button's label, still counts as hitting the element.
    if (hit == nullptr || !IsWithin(&hit->gameObject(), element.gameObject())) {
        // The press has already failed here; TakesTaps only picks the message, telling an element
        // without any raycast target from one that is covered or has its targets elsewhere.
        if (!TakesTaps(element.gameObject())) {
            return Problem("nothing on it takes taps (no raycast target)");
        }
        if (hit == nullptr) {
            return Problem("nothing at its centre takes taps");
        }
        return Problem("covered by \"" + hit->gameObject().name() + "\"");
    }
    // The search starts at the graphic that was hit, not at the named element, and a click handler
    // is looked for only when no pointer-down handler turns up.
    GameObject* handler =
        EventHandlerSearch::Find<IPointerDownHandler>(&hit->gameObject(), EventTriggerType::PointerDown);
    if (handler == nullptr) {
        handler = EventHandlerSearch::Find<IPointerClickHandler>(&hit->gameObject(), EventTriggerType::PointerClick);
    }
    if (handler == nullptr) {
        return Problem("nothing on it takes a press");
    }
    // Only an enabled control can refuse the press; a handler object without a Selectable passes.
    for (const auto& component : handler->components()) {
        auto* control = dynamic_cast<Selectable*>(component.get());
        if (control != nullptr && control->isActiveAndEnabled() && !control->IsInteractable()) {
            return Problem("not interactable");
        }
    }
    return {true, window, {}};
}

// Why an object of that name that the canvas walk doesn't reach can't be pressed.
PressPoint Unreached(const std::string& name) {
    bool named = false;
    for (const auto& scene : Engine::Current().scenes().scenes()) {
        for (const auto& object : scene->objects()) {
            if (object->name() == name) {
                // An active namesake settles the answer at once, while an inactive one is only
                // noted, since an active one may still follow.
                if (object->activeInHierarchy()) {
                    return Problem("not in an enabled canvas");
                }
                named = true;
            }
        }
    }
    return Problem(named ? "its object is inactive" : "no object has that name");
}

}  // namespace

PressPoint UiPressLocator::Locate(const std::string& name) {
    // Where the element is as the player sees it, with this frame's changes so far.
    Canvas::ForceUpdateCanvases();
    const glm::ivec2 screen = Engine::Current().input().screenSize();
    std::optional<PressPoint> topmostProblem;
    PressPoint found;
    CanvasWalk::FromTop([&](const CanvasWalk::Element& element) {
        if (element.gameObject().name() != name) {
            return false;
        }
        PressPoint point = Check(element, screen);
        if (point.found) {
            found = point;
            return true;
        }
        // The walk comes from the top, so the first problem kept is the topmost element's; later
        // ones must not replace it.
        if (!topmostProblem) {
            topmostProblem = point;
        }
        return false;
    });
    if (found.found) {
        return found;
    }
    return topmostProblem ? *topmostProblem : Unreached(name);
}

}  // namespace engine
