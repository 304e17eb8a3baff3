#pragma once

#include <functional>

#include "engine/reactive/CompositeDisposable.h"

namespace engine {
class Collider2D;
}

namespace clamber {

// Calls `touched` whenever a collider whose object carries IPlayer enters `collider`: by its trigger
// reports for a trigger area, by its collision reports for a solid platform the player lands on.
void SubscribePlayerTouch(engine::Collider2D& collider, engine::CompositeDisposable& subscriptions,
                          std::function<void()> touched);

// Calls `touched` whenever a collider whose object carries IPlayer enters the trigger area `collider`; a solid
// collider's collisions don't count (checkpoints and the finish are reached by entering them).
void SubscribePlayerEnter(engine::Collider2D& collider, engine::CompositeDisposable& subscriptions,
                          std::function<void()> touched);

}  // namespace clamber
