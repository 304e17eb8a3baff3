#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace clamber {

class IAdMediation;

// Tells the ad mediation when the application goes to the background and comes back. It sits on an object of
// its own name in a scene that nothing unloads, so it outlives every scene change.
class AdPauseBehavior final : public engine::Component {
public:
    // The scene of objects that live as long as the engine, made on first use.
    static constexpr std::string_view kPersistentSceneName = "PersistentObjects";

    // A new persistent object carrying the behaviour for `mediation`.
    static AdPauseBehavior& CreatePersistent(std::shared_ptr<IAdMediation> mediation);

    void SetMediation(std::shared_ptr<IAdMediation> mediation) { _mediation = std::move(mediation); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<IAdMediation> _mediation;
    engine::Disposable _subscription;
};

}  // namespace clamber
