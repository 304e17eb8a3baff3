#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Container;
class ContainerBuilder;
class GameObject;
}  // namespace engine

namespace clamber {

class AScriptableInstaller;

// The scope of one scene, built when the component wakes (put it on the scene's first object, so that it is
// built before anything else in the scene wakes). A scene loaded while another scope is set as the parent
// (the bootstrap's) builds a child of it; a scene that finds none runs standalone: it also runs its test-mode
// installers, activates and injects its test-mode objects, and becomes the parent of every scope built after
// it, until it goes. Subclasses add the scene's own registrations and set-up.
//
// Order: Install, the main installers, then (standalone) TestModeInstall and the test-mode installers; once
// built and after the installers' build callbacks, Initialize, then (standalone) TestModeInitialize and the
// injection of the test-mode objects; the scope's entry points start after that.
class SceneInstaller : public engine::Component {
public:
    SceneInstaller();
    ~SceneInstaller() override;

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override;

    // Whether the scope found no parent when it was built.
    bool IsStandalone() const { return _standalone; }
    // The built scope; throws GameError before it is built or after it is gone.
    engine::Container& Scope() const;

protected:
    virtual void Install(engine::ContainerBuilder& builder);
    virtual void TestModeInstall(engine::ContainerBuilder& builder);
    virtual void Initialize();
    virtual void TestModeInitialize();

    engine::GameObject* TestModeObjects() const { return _testModeObjects; }

private:
    void Configure(engine::ContainerBuilder& builder);
    void OnBuilt(engine::Container& scope);

    std::vector<std::shared_ptr<AScriptableInstaller>> _mainInstallers;
    std::vector<std::shared_ptr<AScriptableInstaller>> _testModeInstallers;
    engine::GameObject* _testModeObjects = nullptr;

    std::unique_ptr<engine::Container> _scope;
    engine::Container* _built = nullptr;  // set by the build callback, before _scope is assigned
    bool _standalone = false;
    uint64_t _globalParentOverride = 0;  // our handle as the parent of later scopes; 0 when none
};

}  // namespace clamber
