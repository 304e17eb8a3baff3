#include "level/objects/CollectibleCoin.h"

#include "engine/data/FieldBinder.h"
#include "level/services/ILevelCoinsService.h"

namespace clamber {

void CollectibleCoin::Bind(engine::FieldBinder& binder) {
    CollectibleBase::Bind(binder);
    binder.Field("_amount", _amount);
}

void CollectibleCoin::Collect() {
    // A coin saved at a checkpoint was already counted in the restored coin total.
    if (!IsCollected() && !SaveCollected() && _levelCoinsService != nullptr) {
        _levelCoinsService->CollectCoins(_amount);
    }
    CollectibleBase::Collect();
}

}  // namespace clamber
