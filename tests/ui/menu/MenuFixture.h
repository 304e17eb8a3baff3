#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MenuFakes.h"
#include "app/composition/Application.h"
#include "engine/assembly/EngineAssembly.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/SceneInjection.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Toggle.h"
#include "scenes/SceneHelper.h"
#include "scenes/SceneScopeParent.h"

namespace clamber::testing {

// A headless engine with the game's catalogue and texts. A test registers the services its screen needs in
// `services`, then loads the screen's scene: the scene's objects are injected from those services, as the
// game's scope would.
class MenuTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    MenuTest() {
        RegisterGameTypes();
        engine::LoadLayersFile(Assets() + "layers.json");
        engine::Localization::Current().LoadTerms(Assets() + "localization/terms.csv");
        engine::Localization::Current().SetCurrentLanguage("English");
        engine::EngineOptions options;
        options.catalogue = Assets() + "catalogue.json";
        content = engine::AssembleEngine(engine, options).content;
    }

    // The language and the time scale are global: a test must not leave them changed for the next.
    ~MenuTest() override {
        if (_parent != 0) {
            SceneScopeParent::Current().Release(_parent);
        }
        engine::Localization::Current().SetCurrentLanguage("English");
        engine::Time::SetTimeScale(1);
    }

    static std::string Assets() { return std::string(CLAMBER_SOURCE_DIR) + "/assets/"; }

    // Loads a scene of the catalogue under the test's scope and hands out its root component T.
    template <class T>
    T& Load(const std::string& address) {
        return Root<T>([&] { return content->LoadScene(address).scene(); });
    }
    // The same for a fixture file of tests/fixtures/menu.
    template <class T>
    T& LoadFixture(const std::string& name) {
        return Root<T>([&] {
            engine::Scene& scene = engine::LoadSceneFile(
                engine.scenes(), std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/menu/" + name, name, content);
            scene.Run();
            return &scene;
        });
    }

    template <class T, class LoadScene>
    T& Root(LoadScene load) {
        Scope();
        engine::Scene* scene = load();
        for (engine::GameObject* root : scene->rootObjects()) {
            engine::InjectGameObject(*scope, *root);
        }
        loaded = scene;
        return *SceneHelper::GetRoot<T>(*scene);
    }

    // The test's scope, built from `services` on first use. Every scene loaded from then on (also later, by the
    // services themselves) builds its scope under it, as under the game's root scope.
    engine::Container& Scope() {
        if (scope == nullptr) {
            scope = services.Build();
            _parent = SceneScopeParent::Current().Set(*scope);
        }
        return *scope;
    }

    template <class Task>
    void Finish(Task&& task, int maxFrames = 120) {
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) {
            engine.RunFrame(kFrame);
        }
        ASSERT_TRUE(task.IsCompleted()) << "the task should end within " << maxFrames << " frames";
        if (task.IsFaulted()) {
            task.Result();
        }
    }

    // Initialises and shows a screen as the screen service does.
    template <class T>
    T& Open(const std::string& address) {
        T& screen = Load<T>(address);
        Finish(screen.InitializeAsync());
        Finish(screen.Show(false));
        return screen;
    }

    engine::GameObject& Find(const std::string& idPath) const {
        engine::GameObject* object = loaded->FindByIdPath(idPath);
        if (object == nullptr) {
            throw std::runtime_error("no object " + idPath + " in the loaded scene");
        }
        return *object;
    }
    template <class C>
    C& Get(const std::string& idPath) const {
        C* component = Find(idPath).GetComponent<C>();
        if (component == nullptr) {
            throw std::runtime_error("no such component on " + idPath);
        }
        return *component;
    }
    // A tap on the button or switch of that object, as the event system delivers it.
    void Click(const std::string& idPath) const {
        engine::GameObject& object = Find(idPath);
        if (auto* button = object.GetComponent<engine::Button>()) {
            button->Click();
        } else if (auto* toggle = object.GetComponent<engine::Toggle>()) {
            engine::PointerEventData tap;
            toggle->OnPointerClick(tap);
        } else {
            throw std::runtime_error("nothing to tap on " + idPath);
        }
    }

    engine::Engine engine;
    engine::ContentSystem* content = nullptr;
    engine::ContainerBuilder services;
    std::unique_ptr<engine::Container> scope;
    engine::Scene* loaded = nullptr;
    CallLog log;

private:
    uint64_t _parent = 0;
};

}  // namespace clamber::testing
