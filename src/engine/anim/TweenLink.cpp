/*
 * Finds the object's link component or adds one, so later callers get the same flag back.
 */
#include "engine/anim/TweenLink.h"

#include "engine/core/GameObject.h"

namespace engine {

std::shared_ptr<const bool> TweenLink::For(GameObject& object) {
    TweenLink* link = object.GetComponent<TweenLink>();
    if (link == nullptr) {
        link = &object.AddComponent<TweenLink>();
    }
    return link->_alive;
}

}  // namespace engine
