/*
 * Forwards application pause changes to the ad mediation while the component is enabled.
 * CreatePersistent hands over the mediation and adds the component to a new object; OnEnable then
 * subscribes, and OnDisable drops the subscription.
 */
#include "platform/AdPauseBehavior.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppLifecycle.h"
#include "platform/IAdMediation.h"

namespace clamber {

AdPauseBehavior& AdPauseBehavior::CreatePersistent(std::shared_ptr<IAdMediation> mediation) {
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    engine::Scene* persistent = scenes.FindByName(kPersistentSceneName);
    // A later call finds the scene by name and reuses it, so only a newly made scene is run.
    if (persistent == nullptr) {
        persistent = &scenes.CreateScene(std::string(kPersistentSceneName));
        persistent->Run();
    }
    engine::GameObject& object = persistent->CreateObject("AdPauseBehavior");
    // The mediation is set before the component is added, so its first OnEnable already forwards.
    auto behavior = std::make_unique<AdPauseBehavior>();
    behavior->SetMediation(std::move(mediation));
    return static_cast<AdPauseBehavior&>(object.AddComponent(std::move(behavior)));
}

void AdPauseBehavior::OnEnable() {
    // The lambda holds a bare `this`, so the subscription must not outlive the component.
    _subscription = engine::AppLifecycle::Current().OnApplicationPause().Subscribe([this](const bool& paused) {
        if (_mediation) {
            _mediation->OnApplicationPause(paused);
        }
    });
}

void AdPauseBehavior::OnDisable() {
    _subscription.Dispose();
}

}  // namespace clamber
