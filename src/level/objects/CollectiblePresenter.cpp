/*
 * Looks up a collectible's two interfaces from the named container or from the object itself, then
 * forwards the collected flag to the subclass's hook for as long as the subscription is held.
 */
#include "level/objects/CollectiblePresenter.h"

#include "common/ICollectible.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "level/objects/ICollectibleState.h"

namespace clamber {

CollectiblePresenter::~CollectiblePresenter() {
    _subscription.Dispose();
}

void CollectiblePresenter::Bind(engine::FieldBinder& binder) {
    binder.Field("_collectibleContainer", _collectibleContainer);
}

void CollectiblePresenter::Awake() {
    engine::GameObject& holder = _collectibleContainer != nullptr ? *_collectibleContainer : gameObject();
    auto* state = holder.GetComponentInParent<ICollectibleState>();
    _collectible = holder.GetComponentInParent<ICollectible>();
    // Both interfaces are required: with either one missing, the object logs a warning and stays
    // unsubscribed, so the hook isn't called from here.
    if (state == nullptr || _collectible == nullptr) {
        engine::Log::Warning("Can't find a collectible for {}", gameObject().name());
        return;
    }
    _subscription =
        state->IsCollectedProperty().Subscribe([this](const bool& collected) { OnCollectedChanged(collected); });
}

void CollectiblePresenter::OnDestroy() {
    _subscription.Dispose();
}

}  // namespace clamber
