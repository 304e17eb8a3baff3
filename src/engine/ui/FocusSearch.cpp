/*
 * Gathers the controls that keys can focus and picks among them by direction, by starting place or
 * by identity. Collect walks the root canvases from the topmost down, runs each enabled,
 * interactable control through Check, and stops at the first canvas that yields a candidate. Check
 * relies on GraphicRaycaster, so what covers a control is judged by a raycast at a point and not
 * by comparing boxes. The three pickers keep no state: they scan the span they are given and
 * return pointers into it, good only until the caller refills its vector.
 */
#include "engine/ui/FocusSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

using Clip = CanvasWalk::Clip;

// Added to the score of a control that lies more across the direction than along it: beyond any screen.
constexpr float kOffCourse = 1.0e6f;

// Boxes that don't overlap give a high below a low, so ask empty() before taking a midpoint.
Clip Intersect(const Clip& a, const Clip& b) {
    return {glm::max(a.low, b.low), glm::min(a.high, b.high)};
}

Clip ClipOf(const UiRect& box) {
    return {box.min, box.max()};
}

// Climbs the parents starting with the object itself, so an object counts as within itself.
bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (&at->gameObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

// Whether a tap at `world` would land on `object` or inside it.
bool TapLandsOn(glm::vec2 world, const GameObject& object) {
    // The hit may be a graphic on a child, such as a label over a button's background, hence the
    // climb from it.
    const Graphic* hit = GraphicRaycaster::Raycast(world);
    return hit != nullptr && IsWithin(hit->gameObject(), object);
}

// A disabled or non-interactable one is passed over, so a later Selectable on the same object can
// still be taken.
Selectable* ControlOf(GameObject& object) {
    for (const auto& component : object.components()) {
        auto* control = dynamic_cast<Selectable*>(component.get());
        if (control != nullptr && control->isActiveAndEnabled() && control->IsInteractable()) {
            return control;
        }
    }
    return nullptr;
}

// The nearest active scroll view with content. The search starts at the parent, so a control that
// is itself a scroll view doesn't find itself.
ScrollRect* ScrollViewAbove(GameObject& object) {
    for (Transform* at = object.transform().parent(); at != nullptr; at = at->parent()) {
        if (auto* scroll = at->gameObject().GetComponent<ScrollRect>();
            scroll != nullptr && scroll->isActiveAndEnabled() && scroll->content() != nullptr) {
            return scroll;
        }
    }
    return nullptr;
}

// Fills `out` even when it returns false, and sets pressable and pressAt only on a direct hit, so
// pass a fresh Candidate each time.
bool Check(const CanvasWalk::Element& element, Selectable& control, const Clip& screen, FocusSearch::Candidate& out) {
    out.selectable = &control;
    out.box = element.rect->WorldBounds();
    Clip visible = Intersect(ClipOf(out.box), screen);
    if (element.clip) {
        visible = Intersect(visible, *element.clip);
    }
    if (!visible.empty()) {
        // The middle of the part in view, not of the whole box: one spanning x 0 to 100 but
        // clipped to 60 to 100 is probed at 80.
        const glm::vec2 probe = (visible.low + visible.high) * 0.5f;
        if (TapLandsOn(probe, element.gameObject())) {
            out.pressable = true;
            // Canvas y grows upwards and window y downwards: on a screen 1080 high, a probe at y
            // 200 is pressed at 880.
            out.pressAt = {probe.x, screen.high.y - probe.y};
            return true;
        }
    }
    // Out of its scroll view's window: still reachable while the view itself takes taps.
    ScrollRect* scroll = ScrollViewAbove(element.gameObject());
    if (scroll == nullptr) {
        return false;
    }
    // The view is probed at the middle of its on-screen part. A control in view whose own probe
    // hit something else also gets here, and is listed with pressable left false.
    const Clip view = Intersect(ClipOf(scroll->viewport().WorldBounds()), screen);
    return !view.empty() && TapLandsOn((view.low + view.high) * 0.5f, scroll->gameObject());
}

}  // namespace

Canvas* FocusSearch::Collect(std::vector<Candidate>& out) {
    out.clear();
    Engine* engine = Engine::TryCurrent();
    const glm::vec2 screenSize(engine != nullptr ? engine->input().screenSize() : Input::kDefaultScreenSize);
    const Clip screen{{0.0f, 0.0f}, screenSize};
    const std::vector<Canvas*>& canvases = Canvas::InDrawOrder();
    // Draw order runs bottom to top, so the reverse meets the topmost canvas first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        CanvasWalk::FromBottom(**it, [&](const CanvasWalk::Element& element) {
            // Below a branch that lets taps through or isn't shown, nothing can be pressed.
            if (!element.groups.blocksRaycasts || element.groups.alpha <= 0.0f) {
                return false;
            }
            Candidate candidate;
            // A non-interactable group drops only this control: the walk still goes on to the
            // children, each judged by its own group state.
            Selectable* control = element.groups.interactable ? ControlOf(element.gameObject()) : nullptr;
            if (control != nullptr && Check(element, *control, screen, candidate)) {
                out.push_back(candidate);
            }
            return true;
        });
        if (!out.empty()) {
            return *it;
        }
    }
    return nullptr;
}

const FocusSearch::Candidate* FocusSearch::InDirection(const UiRect& from, MoveDirection direction,
                                                       std::span<const Candidate> candidates) {
    const int axis = direction == MoveDirection::Left || direction == MoveDirection::Right ? 0 : 1;
    const int across = 1 - axis;
    // y grows upwards in canvas world space.
    const float sign = direction == MoveDirection::Right || direction == MoveDirection::Up ? 1.0f : -1.0f;
    const glm::vec2 centre = from.center();
    const Candidate* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Candidate& candidate : candidates) {
        const glm::vec2 at = candidate.box.center();
        // The sign makes the pressed way positive, so left and down compare like right and up.
        const float along = sign * (at[axis] - centre[axis]);
        // Half a pixel: a control beside itself (the one moved from) or level with it lies no way.
        if (along <= 0.5f) {
            continue;
        }
        const float gap = std::max(
            {0.0f, candidate.box.min[across] - from.max()[across], from.min[across] - candidate.box.max()[across]});
        // Of two with no gap, the better centred; one lying more across than along only when nothing else is.
        const float offset = std::abs(at[across] - centre[across]);
        // Moving right from a box spanning y 100 to 140, a control 100 along spanning y 160 to 200
        // has gap 20 and offset 60: 100 + 40 + 0.6 = 140.6. One 130 along and level scores 130 and
        // wins.
        const float score = along + 2.0f * gap + 0.01f * offset + (offset > along ? kOffCourse : 0.0f);
        // Strictly less, so the earlier in hierarchy order wins a tie.
        if (score < bestScore) {
            bestScore = score;
            best = &candidate;
        }
    }
    return best;
}

const FocusSearch::Candidate* FocusSearch::First(std::span<const Candidate> candidates, glm::vec2 centre) {
    const Candidate* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Candidate& candidate : candidates) {
        // Ends the search at once, even when this one is scrolled out of view; of several marked,
        // the first in order wins.
        if (candidate.selectable->selectFirst()) {
            return &candidate;
        }
        // One in view before one scrolled away.
        const float distance = glm::distance(candidate.box.center(), centre) + (candidate.pressable ? 0.0f : 1.0e6f);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &candidate;
        }
    }
    return best;
}

const FocusSearch::Candidate* FocusSearch::Find(std::span<const Candidate> candidates, const Selectable* selectable) {
    for (const Candidate& candidate : candidates) {
        if (candidate.selectable == selectable) {
            return &candidate;
        }
    }
    return nullptr;
}

}  // namespace engine
