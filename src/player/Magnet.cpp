#include "player/Magnet.h"

#include "common/ICollectible.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"
#include "engine/tasks/DestroyCancellation.h"

namespace clamber {

Magnet::~Magnet() {
    Unsubscribe();
}

void Magnet::Bind(engine::FieldBinder& binder) {
    binder.Field("_collider", _collider);
    binder.Field("_effect", _effect);
}

void Magnet::Awake() {
    // The magnet starts switched off; the player turns it on while the effect runs.
    if (_collider != nullptr) {
        _collider->SetEnabled(false);
    }
}

void Magnet::Start() {
    if (_collider == nullptr || _effect == nullptr) {
        return;
    }
    _enterSubscription =
        _collider->OnTriggerEnter().Subscribe([this](engine::Collider2D* other) { OnMagnetEnter(*other); });
    // The pull lasts as long as its visual: a magnet whose effect object is gone no longer attracts anything, and
    // no longer refers to the freed visual.
    _effectDestroyed = engine::GetCancellationTokenOnDestroy(_effect->gameObject()).Register([this] {
        _enterSubscription.Dispose();
        _effect = nullptr;
    });
}

void Magnet::OnDestroy() {
    Unsubscribe();
}

void Magnet::SetActivated(bool activated) {
    if (_collider != nullptr) {
        _collider->SetEnabled(activated);
    }
    if (_effect != nullptr) {
        _effect->gameObject().SetActive(activated);
    }
}

void Magnet::OnMagnetEnter(engine::Collider2D& other) {
    if (auto* collectible = other.gameObject().GetComponent<ICollectible>(); collectible != nullptr) {
        collectible->CollectToPosition(transform());
    }
}

void Magnet::Unsubscribe() {
    _enterSubscription.Dispose();
    _effectDestroyed.Dispose();
}

}  // namespace clamber
