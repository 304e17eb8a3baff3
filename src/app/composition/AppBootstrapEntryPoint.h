#pragma once

#include <memory>

#include "engine/di/IAsyncStartable.h"

namespace clamber {

class IAppStateService;

// Starts the application: the first transition, into the boot state. Nothing cancels the boot.
class AppBootstrapEntryPoint final : public engine::IAsyncStartable {
public:
    void Construct(std::shared_ptr<IAppStateService> appStateService) { _appStateService = std::move(appStateService); }

    engine::Task<> StartAsync(engine::CancellationToken cancellation) override;

private:
    std::shared_ptr<IAppStateService> _appStateService;
};

}  // namespace clamber
