#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/data/FieldBinder.h"
#include "player/movement/StickyMovementParams.h"

namespace clamber {

// Marks a trigger zone whose parameter set is imposed while the player is inside it.
class MovementParametersTrigger : public engine::Component {
public:
    const std::shared_ptr<StickyMovementParams>& Params() const { return _params; }
    void SetParams(std::shared_ptr<StickyMovementParams> value) { _params = std::move(value); }

    void Bind(engine::FieldBinder& binder) override { binder.Field("_params", _params); }

private:
    std::shared_ptr<StickyMovementParams> _params;
};

}  // namespace clamber
