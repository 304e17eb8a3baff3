#pragma once

namespace clamber {

// Has no operations: registered in the root scope, used by nothing yet.
class IGameToUiBinderService {
public:
    virtual ~IGameToUiBinderService() = default;
};

}  // namespace clamber
