#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IMoveHandler.h"

namespace clamber {

class RoadmapPagesView;

// On the roadmap's container of level cards: when keys move the focus off the side of the cards, the page
// turns, as the arrow buttons turn it, and the focus lands on the new page's card at the far side of the same
// row (right from the rightmost card goes to the next page's leftmost). On the first or last page the focus
// moves on as usual.
class RoadmapPageKeys : public engine::Component, public engine::IMoveHandler {
public:
    void Bind(engine::FieldBinder& binder) override;

    bool OnMove(engine::MoveDirection direction, engine::Selectable& from, engine::Selectable* next) override;

private:
    RoadmapPagesView* _pagesView = nullptr;
};

}  // namespace clamber
