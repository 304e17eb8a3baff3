/*
 * Checks how AssembleEngine puts an engine together, and that services reached through Current()
 * belong to the living engine rather than to the process. The first test compares the order of the
 * systems with a written list, since that order is the order of work in a frame. The second
 * changes many services in one engine, destroys it and looks for traces in the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/TweenSystem.h"
#include "engine/assembly/EngineAssembly.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Catalogue.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/data/AssetLoaders.h"
#include "engine/data/AssetResolver.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/ContainerTicker.h"
#include "engine/localization/Localization.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Display.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Does nothing; it only marks the spot where the caller's own systems go in.
class NoteSystem : public EngineSystem {};

TEST(EngineAssemblyTest, AddsTheSystemsInFrameOrderWithTheCallersAfterPhysics) {
    Engine engine;
    EngineOptions options;
    // The hook gets the engine while it is still being assembled, so a system added here lands
    // between physics and audio.
    options.afterPhysics = [](Engine& assembling) { assembling.AddSystem(std::make_unique<NoteSystem>()); };
    AssembledEngine assembled = AssembleEngine(engine, options);
    EXPECT_EQ(assembled.window, nullptr) << "nothing draws unless asked";
    EXPECT_EQ(assembled.render, nullptr);
    EXPECT_EQ(assembled.content, nullptr) << "no catalogue, no content system";
    EXPECT_EQ(assembled.physics, &PhysicsWorld::Current());
    EXPECT_EQ(assembled.audio, &AudioSystem::Current());
    EXPECT_EQ(&ContainerTicker::Current(), engine.GetSystem<ContainerTicker>());
    EXPECT_EQ(&Scheduler::Current(), engine.GetSystem<Scheduler>());
    EXPECT_EQ(&TweenSystem::Current(), engine.GetSystem<TweenSystem>());
    EXPECT_EQ(&EventSystem::Current(), engine.GetSystem<EventSystem>());

    // Gives a system's index in the engine's list, or -1 when it isn't there, which matches no
    // expected place.
    auto place = [&](EngineSystem* system) {
        for (size_t i = 0; i < engine.systems().size(); ++i) {
            if (engine.systems()[i].get() == system) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    // An entry's position here is its expected index, so an extra system slipped in between moves
    // the later ones and fails the check.
    const std::vector<std::pair<const char*, EngineSystem*>> expected = {
        {"ContainerTicker", engine.GetSystem<ContainerTicker>()},
        {"Scheduler", engine.GetSystem<Scheduler>()},
        {"EventSystem", engine.GetSystem<EventSystem>()},
        {"PhysicsWorld", engine.GetSystem<PhysicsWorld>()},
        {"caller's", engine.GetSystem<NoteSystem>()},
        {"AudioSystem", engine.GetSystem<AudioSystem>()},
        {"AnimatorSystem", engine.GetSystem<AnimatorSystem>()},
        {"TweenSystem", engine.GetSystem<TweenSystem>()},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(place(expected[i].second), static_cast<int>(i)) << expected[i].first;
    }
    EXPECT_THROW(AssembleEngine(engine, options), GameError) << "an engine is assembled once";
}

TEST(EngineAssemblyTest, ASecondEngineSeesNoneOfTheFirstOnesServices) {
    // Loading the catalogue needs no engine; none exists yet.
    Catalogue catalogue = Catalogue::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/catalogue.json");
    {
        Engine first;
        // Each service is given a state that differs from a fresh engine's, so that anything
        // carried over would show.
        RegisterEngineTypes();
        Localization::Current().LoadTermsText("key,English\nplay,Play\n", "terms.csv");
        Display::Current().SetSize({640, 480});
        AppLifecycle::Current().SetPaused(true);
        first.AddSystem(std::make_unique<ContentSystem>(catalogue));
        // These checks prove that the changes took hold; without them the checks on the second
        // engine could pass for nothing.
        ASSERT_NE(TypeRegistry::Current().FindComponent("Rigidbody2D"), nullptr);
        ASSERT_NE(AssetLoaders::Current().Find("image"), nullptr);
        ASSERT_NE(IAssetResolver::TryCurrent(), nullptr);
        ASSERT_EQ(Localization::Current().Translate("play"), "Play");
    }
    // Between two engines Current() throws, while TryCurrent() answers with null.
    EXPECT_THROW(TypeRegistry::Current(), GameError) << "no engine, no registry";
    EXPECT_EQ(IAssetResolver::TryCurrent(), nullptr);

    // RegisterEngineTypes isn't called for this engine, so the component and the image loader must
    // be unknown to it.
    Engine second;
    EXPECT_EQ(TypeRegistry::Current().FindComponent("Rigidbody2D"), nullptr) << "registrations belong to an engine";
    EXPECT_EQ(AssetLoaders::Current().Find("image"), nullptr);
    EXPECT_NE(AssetLoaders::Current().Find("data"), nullptr) << "the data library's own kinds are always there";
    EXPECT_EQ(IAssetResolver::TryCurrent(), nullptr);
    EXPECT_THROW(IAssetResolver::Current(), GameError);
    EXPECT_EQ(Localization::Current().Translate("play"), "play") << "a missing term shows itself";
    // The size is the default again, not the 640 by 480 set in the first engine.
    EXPECT_EQ(Display::Current().size(), glm::vec2(1920, 1080));
    EXPECT_FALSE(AppLifecycle::Current().paused());
}

}  // namespace
}  // namespace engine
