#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/ReactiveProperty.h"
#include "ui/framework/AnimatedUIPanel.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// The root component of a screen scene. Subclasses call the base first in InitializeAsync and Show, and last
// in Hide.
class ABaseScreen : public engine::Component, public virtual IUiScreen {
public:
    void Bind(engine::FieldBinder& binder) override;

    engine::Task<> InitializeAsync() override;
    engine::Task<> Show(bool instantly) override;
    engine::Task<> Hide(bool instantly) override;

    // Throws GameError("Not initialized") before InitializeAsync.
    const engine::IReadOnlyReactiveProperty<bool>& OnScreen() const;

protected:
    void RequireInitialized() const;

    AnimatedUIPanel* _animatedUiPanel = nullptr;
    std::unique_ptr<engine::ReactiveProperty<bool>> _onScreen;
    bool _initialized = false;

private:
    // Shows and hides asked for so far: what a finished show does counts only if nothing was asked after it.
    uint64_t _requests = 0;
};

}  // namespace clamber
