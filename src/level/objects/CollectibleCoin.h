#pragma once

#include <cstdint>
#include <memory>

#include "level/objects/CollectibleBase.h"

namespace clamber {

class ILevelCoinsService;

// A coin worth `_amount` to the run's coin counter, added once however often it is collected.
class CollectibleCoin : public CollectibleBase {
public:
    void Construct(std::shared_ptr<ILevelCoinsService> levelCoinsService) {
        _levelCoinsService = std::move(levelCoinsService);
    }

    int32_t Amount() const { return _amount; }
    void SetAmount(int32_t amount) { _amount = amount; }

    void Collect() override;

    void Bind(engine::FieldBinder& binder) override;

private:
    int32_t _amount = 0;
    std::shared_ptr<ILevelCoinsService> _levelCoinsService;
};

}  // namespace clamber
