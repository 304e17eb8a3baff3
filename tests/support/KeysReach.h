#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusSearch.h"
#include "engine/ui/Selectable.h"

namespace clamber::testing {

// The controls of the topmost canvas that keys can't reach, going from where the focus starts in every direction
// by the layout and the controls' named neighbours (not by move handlers: a wheel's or a pager's own moves),
// named by their objects' names.
inline std::vector<std::string> ControlsKeysCantReach() {
    using Candidate = engine::FocusSearch::Candidate;
    std::vector<Candidate> candidates;
    engine::Canvas::ForceUpdateCanvases();
    engine::FocusSearch::Collect(candidates);
    if (candidates.empty()) {
        return {};
    }
    const glm::vec2 centre = glm::vec2(engine::Engine::Current().input().screenSize()) * 0.5f;
    std::vector<const Candidate*> reached{engine::FocusSearch::First(candidates, centre)};
    for (size_t i = 0; i < reached.size(); ++i) {
        for (auto direction : {engine::MoveDirection::Left, engine::MoveDirection::Right, engine::MoveDirection::Up,
                               engine::MoveDirection::Down}) {
            const Candidate* next =
                engine::FocusSearch::Find(candidates, reached[i]->selectable->explicitNeighbour(direction));
            if (next == nullptr) {
                next = engine::FocusSearch::InDirection(reached[i]->box, direction, candidates);
            }
            if (next != nullptr && std::find(reached.begin(), reached.end(), next) == reached.end()) {
                reached.push_back(next);
            }
        }
    }
    std::vector<std::string> problems;
    for (const Candidate& candidate : candidates) {
        if (std::find(reached.begin(), reached.end(), &candidate) == reached.end()) {
            problems.push_back(candidate.selectable->gameObject().name() + " can't be reached with keys");
        }
    }
    return problems;
}

}  // namespace clamber::testing
