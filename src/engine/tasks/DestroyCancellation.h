#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/CancellationTokenSource.h"

namespace engine {

class GameObject;

// A token cancelled when `object` is destroyed (or its scene unloaded), so a task that touches the object
// ends with it instead of resuming into freed memory:
//   co_await Delay(2.0, DelayType::GameTime, GetCancellationTokenOnDestroy(gameObject()));
CancellationToken GetCancellationTokenOnDestroy(GameObject& object);

// The component behind it: added on first request, cancels when its object goes away.
class DestroyCancellation final : public Component {
public:
    ~DestroyCancellation() override { _source.Cancel(); }
    void OnDestroy() override { _source.Cancel(); }
    CancellationToken Token() const { return _source.Token(); }

private:
    CancellationTokenSource _source;
};

}  // namespace engine
