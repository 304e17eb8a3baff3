/*
 * Sets up an engine without a display for the UI tests, along with small screens and popups whose
 * panels the tests can reach. The constructor registers component types by name, then adds the
 * scheduler, the tweens and the content system, so a fixture built on it can hand the content to
 * its providers. Time moves only when a test runs frames, either directly or through Finish, which
 * steps until a task ends.
 */
#pragma once

#include "support/TaskError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/TweenSystem.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/reactive/Subject.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiTypes.h"
#include "ui/framework/ABasePopup.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/UiFrameworkTypes.h"

namespace clamber::testing {

class IStartScreen : public virtual IUiScreen {};
class IShopScreen : public virtual IUiScreen {};
class TestStartScreen : public ABaseScreen, public IStartScreen {
public:
    AnimatedUIPanel& panel() const { return *_animatedUiPanel; }
};
class TestShopScreen : public ABaseScreen, public IShopScreen {
public:
    AnimatedUIPanel& panel() const { return *_animatedUiPanel; }
};

class IInfoPopup : public virtual IPopup {};
class IOfferPopup : public virtual IPopup {};
// OnClosed gives out a subject that nothing here raises, as the tests close popups through the
// service.
class TestPopup : public ABasePopup {
public:
    engine::IObservable<engine::Unit>& OnClosed() override { return _onClosed; }
    AnimatedUIPanel& panel() const { return *_animatedUIPanel; }

private:
    engine::Subject<> _onClosed;
};
class TestInfoPopup : public TestPopup, public IInfoPopup {};
class TestOfferPopup : public TestPopup, public IOfferPopup {};

// A headless engine with tweens and the screens catalogue; fixture animations take 0.5 s.
class ScreenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    ScreenTest() {
        // Types are registered before any scene is loaded, since loading has to find the
        // components by these names.
        engine::RegisterUiTypes();
        engine::RegisterAnimTypes();
        RegisterUiFrameworkTypes();
        auto& registry = engine::TypeRegistry::Current();
        registry.RegisterComponent<TestStartScreen>("TestStartScreen");
        registry.RegisterComponent<TestShopScreen>("TestShopScreen");
        registry.RegisterComponent<TestInfoPopup>("TestInfoPopup");
        registry.RegisterComponent<TestOfferPopup>("TestOfferPopup");
        engine.AddSystem(std::make_unique<engine::Scheduler>());
        engine.AddSystem(std::make_unique<engine::TweenSystem>());
        content = &engine.AddSystem(std::make_unique<engine::ContentSystem>(
            engine::Catalogue::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/screens/catalogue.json")));
    }

    // Time scale is global: a test that pauses the game must not leave the next one paused.
    ~ScreenTest() override { engine::Time::SetTimeScale(1); }

    // Stops at the first frame on which the task is complete, so a finished task costs no frame.
    // The assertion leaves only this function: after a timeout the calling test runs on.
    template <class Task>
    void Finish(Task& task, int maxFrames = 120) {
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) {
            engine.RunFrame(kFrame);
        }
        ASSERT_TRUE(task.IsCompleted()) << "the task should end within " << maxFrames << " frames";
        // A failed task counts as completed and passes the assertion above, so its result is asked
        // for as well.
        if (task.IsFaulted()) {
            task.Result();
        }
    }
    // The message a failed task ended with, or "" when it didn't fail.
    template <class Task>
    static std::string ErrorOf(Task& task) {
        // Qualified, because the plain name would find this member again instead of the function
        // in the namespace.
        return testing::ErrorOf(task);
    }
    size_t SceneCount() { return engine.scenes().scenes().size(); }

    engine::Engine engine;
    // The engine owns the system; this pointer is for handing it on. Members of derived fixtures
    // are destroyed before the engine, so their services may hold it.
    engine::ContentSystem* content = nullptr;
};

}  // namespace clamber::testing
