/*
 * Ties a token to an object's lifetime through a component added once and found again by later
 * requests.
 */
#include "engine/tasks/DestroyCancellation.h"

#include "engine/core/GameObject.h"

namespace engine {

CancellationToken GetCancellationTokenOnDestroy(GameObject& object) {
    auto* cancellation = object.GetComponent<DestroyCancellation>();
    if (cancellation == nullptr) {
        cancellation = &object.AddComponent<DestroyCancellation>();
    }
    return cancellation->Token();
}

}  // namespace engine
