/*
 * Picks the receiver by visiting elements until the callback returns true.
 */
#include "engine/ui/BackHandlerSearch.h"

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/IBackHandler.h"

namespace engine {

IBackHandler* BackHandlerSearch::Topmost() {
    IBackHandler* found = nullptr;
    CanvasWalk::FromTop([&](const CanvasWalk::Element& element) {
        // False skips just this element; a group below that ignores its parents can still qualify.
        if (!element.groups.interactable) {
            return false;
        }
        const auto& components = element.gameObject().components();
        // Of several handlers on one object, the last enabled one wins.
        for (auto it = components.rbegin(); it != components.rend(); ++it) {
            auto* handler = dynamic_cast<IBackHandler*>(it->get());
            if (handler != nullptr && (*it)->isActiveAndEnabled()) {
                found = handler;
                return true;
            }
        }
        return false;
    });
    return found;
}

}  // namespace engine
