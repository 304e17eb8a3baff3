/*
 * Filters a collider's enter reports down to those from objects carrying IPlayer and passes them
 * on as a bare callback. The subscriptions go into the caller's CompositeDisposable, which decides
 * how long they last.
 */
#include "level/objects/PlayerTouch.h"

#include "common/IPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace clamber {

void SubscribePlayerEnter(engine::Collider2D& collider, engine::CompositeDisposable& subscriptions,
                          std::function<void()> touched) {
    // The callback is captured by copy, so it outlives this call; whatever it points to must live
    // as long as the subscription.
    subscriptions.Add(collider.OnTriggerEnter().Subscribe([touched](engine::Collider2D* const& other) {
        if (other != nullptr && other->gameObject().GetComponent<IPlayer>() != nullptr) {
            touched();
        }
    }));
}

void SubscribePlayerTouch(engine::Collider2D& collider, engine::CompositeDisposable& subscriptions,
                          std::function<void()> touched) {
    SubscribePlayerEnter(collider, subscriptions, touched);
    subscriptions.Add(collider.OnCollisionEnter().Subscribe([touched](const engine::Collision2D& collision) {
        if (collision.gameObject().GetComponent<IPlayer>() != nullptr) {
            touched();
        }
    }));
}

}  // namespace clamber
