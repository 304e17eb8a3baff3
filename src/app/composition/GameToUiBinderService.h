#pragma once

#include <memory>

#include "app/composition/IGameToUiBinderService.h"

namespace clamber {

class IUiScreenService;

// Holds the screen service and does nothing else.
class GameToUiBinderService final : public IGameToUiBinderService {
public:
    void Construct(std::shared_ptr<IUiScreenService> uiScreenService) { _uiScreenService = std::move(uiScreenService); }

private:
    std::shared_ptr<IUiScreenService> _uiScreenService;
};

}  // namespace clamber
