/*
 * Turns a sideways focus move that would leave the cards into a page turn. The handler declines
 * moves that aren't its own by returning false, then has the pages view switch the cards, and
 * picks where the focus lands by comparing the positions of the active cards.
 */
#include "ui/menu/RoadmapPageKeys.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/menu/RoadmapPagesView.h"

namespace clamber {
namespace {

// Cards of one row lie within this many pixels of each other's height.
constexpr float kSameRow = 1.0f;

bool IsChildOf(const engine::GameObject& object, const engine::GameObject& parent) {
    const engine::Transform* above = object.transform().parent();
    return above != nullptr && &above->gameObject() == &parent;
}

glm::vec2 CentreOf(const engine::Selectable& card) {
    return engine::RectTransform::Of(card.gameObject()).WorldBounds().center();
}

}  // namespace

void RoadmapPageKeys::Bind(engine::FieldBinder& binder) {
    binder.Field("_pagesView", _pagesView);
}

bool RoadmapPageKeys::OnMove(engine::MoveDirection direction, engine::Selectable& from, engine::Selectable* next) {
    const bool right = direction == engine::MoveDirection::Right;
    if (!right && direction != engine::MoveDirection::Left) {
        return false;
    }
    // A null `next`, or one outside this container, means the focus is leaving the cards; a `next`
    // among them is a move within the page.
    if (!IsChildOf(from.gameObject(), gameObject()) ||
        (next != nullptr && IsChildOf(next->gameObject(), gameObject()))) {
        return false;
    }
    if (right ? _pagesView->currentPage() >= _pagesView->allPagesCount() : _pagesView->currentPage() <= 1) {
        return false;
    }
    const float row = CentreOf(from).y;
    if (right) {
        _pagesView->OnRightButtonClick();
    } else {
        _pagesView->OnLeftButtonClick();
    }
    // The new page's cards where the grid puts them.
    engine::Canvas::ForceUpdateCanvases();
    engine::Selectable* best = nullptr;
    glm::vec2 bestAt{0.0f};
    for (engine::Transform* child : transform().children()) {
        auto* card = child->gameObject().GetComponent<engine::Selectable>();
        if (card == nullptr || !card->isActiveAndEnabled()) {
            continue;
        }
        const glm::vec2 at = CentreOf(*card);
        const float rowGap = std::abs(at.y - row) - std::abs(bestAt.y - row);
        // A nearer row beats any x; x decides only within one row. With `row` at 300, the best at
        // 200 and a card at 300, rowGap is 0 - 100 = -100, so the card wins. If the page lacks
        // that row, the closest one serves.
        if (best == nullptr || rowGap < -kSameRow ||
            (rowGap <= kSameRow && (right ? at.x < bestAt.x : at.x > bestAt.x))) {
            best = card;
            bestAt = at;
        }
    }
    if (best != nullptr) {
        engine::EventSystem::Current().focus().Focus(best);
    }
    return true;
}

}  // namespace clamber
