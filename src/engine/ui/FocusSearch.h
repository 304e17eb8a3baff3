#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/IMoveHandler.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class Selectable;

// What keys can focus: the controls a player could tap now, of the topmost canvas that has any, and which of
// them lies nearest in a direction. Boxes are in canvas world space (screen pixels from the lower left).
class FocusSearch {
public:
    struct Candidate {
        Selectable* selectable = nullptr;
        // Its rectangle's bounds, wherever it is (also scrolled out of its scroll view).
        UiRect box;
        // Where a tap would press it now (window pixels, y down); none while it is scrolled out of view.
        bool pressable = false;
        glm::vec2 pressAt{0.0f};
    };

    // Fills `out` with the controls of the topmost root canvas that has one that takes a press now: active and
    // enabled, interactable with every canvas group above it, shown (alpha above 0), and not covered, as the
    // tap that would press it would land on it. A control scrolled out of its scroll view counts while that
    // view takes taps, so keys can scroll to it. In hierarchy order; returns that canvas, or null for none.
    static Canvas* Collect(std::vector<Candidate>& out);

    // The candidate nearest to `from` in `direction`, by rectangle centres: distance along the direction plus
    // twice the gap across it (none while the two rectangles overlap across it), so a row or column that lines
    // up wins over a nearer one off it; one lying more across than along only when nothing else lies that way.
    // Null when nothing does.
    static const Candidate* InDirection(const UiRect& from, MoveDirection direction,
                                        std::span<const Candidate> candidates);

    // Where the focus starts: the candidate marked selectFirst, else the one nearest to `centre`.
    static const Candidate* First(std::span<const Candidate> candidates, glm::vec2 centre);

    // The candidate of `selectable`, or null when it isn't one.
    static const Candidate* Find(std::span<const Candidate> candidates, const Selectable* selectable);
};

}  // namespace engine
