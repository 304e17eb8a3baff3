#pragma once

#include "engine/di/IAsyncStartable.h"

namespace clamber {

class IUiScreen;

// Runs a screen's scene opened by itself: initialises the screen and shows it.
class TestUiScreenEntryPoint final : public engine::IAsyncStartable {
public:
    explicit TestUiScreenEntryPoint(IUiScreen& screen) : _screen(screen) {}

    engine::Task<> StartAsync(engine::CancellationToken cancellation) override;

private:
    IUiScreen& _screen;
};

}  // namespace clamber
