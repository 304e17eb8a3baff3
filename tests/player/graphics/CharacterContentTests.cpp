/*
 * Loads the character's real assets through the catalogue and checks that they fit together and
 * fit the code using them. The skin database is read entry by entry, the rig template is
 * instantiated in an empty scene, and the dev scene is run for a few frames to see its rigs play.
 * The list of animation states comes from CharacterRigDevDriver in both rig tests, so a state
 * added there is demanded of the template and of the scene alike.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/MetaTypes.h"
#include "meta/PlayerSkinService.h"
#include "meta/SkinShopDatabase.h"
#include "player/CharacterEffectTypes.h"
#include "player/graphics/CharacterRigDevDriver.h"
#include "player/graphics/PlayerGraphics.h"
#include "player/graphics/PlayerGraphicsTypes.h"

namespace clamber {
namespace {

// The character's content as the game loads it: the skin database, the rig template and its dev scene.
class CharacterContentTest : public ::testing::Test {
protected:
    // The component and asset types have to be known before any of the tests loads content that
    // names them, and the layers come from the game's own file. The systems are added here as
    // well, so that a scene loaded later finds animation, tweens and audio running.
    void SetUp() override {
        engine::RegisterRenderTypes();
        engine::RegisterAnimTypes();
        engine::RegisterAudioTypes();
        RegisterMetaTypes();
        RegisterCharacterEffectTypes();
        RegisterPlayerGraphicsTypes();
        engine::LoadLayersFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/layers.json");
        _engine.AddSystem(std::make_unique<engine::AudioSystem>(false));
        _engine.AddSystem(std::make_unique<engine::AnimatorSystem>());
        _engine.AddSystem(std::make_unique<engine::TweenSystem>());
    }

    engine::Engine _engine;
    engine::ContentSystem _content{
        engine::Catalogue::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/catalogue.json")};
};

TEST_F(CharacterContentTest, SkinDatabaseOffersDistinctDressedSkinsAfterTheBaseSkin) {
    auto database = _content.Load<SkinShopDatabase>("data/skins/skin_database");
    const auto& entries = database->GetAll();
    // Stops the test here if the list is short, as the lines below read its first entry without
    // asking.
    ASSERT_GE(entries.size(), 8u);
    EXPECT_EQ(entries.front().Skin()->Id(), PlayerSkinService::kBaseSkinId) << "the first entry is the base skin";
    EXPECT_EQ(entries.front().Price(), 0);
    EXPECT_LE(entries.front().StarsToUnlock(), 0);

    // Both sets grow along the loop; an insertion that reports false means an earlier skin already
    // had that id or look.
    std::set<std::string> ids;
    std::set<std::string> looks;
    const std::set<std::string, std::less<>> roadmaps = {"Jungle", "Snow", "MoneyLevel"};
    for (const SkinShopDatabase::Entry& entry : entries) {
        const PlayerSkin& skin = *entry.Skin();
        EXPECT_TRUE(ids.insert(skin.Id()).second) << "two skins named " << skin.Id();
        EXPECT_NE(skin.BodyMesh(), nullptr) << skin.Id();
        EXPECT_NE(skin.BootsMesh(), nullptr) << skin.Id();
        EXPECT_NE(entry.Icon(), nullptr) << skin.Id() << " needs a picture for the shop";
        EXPECT_GE(entry.Price(), 0) << skin.Id();
        EXPECT_TRUE(roadmaps.contains(entry.Roadmap())) << skin.Id() << ": " << entry.Roadmap();
        // Skins tell apart by their body art or tint, their boots or their trails.
        auto colour = [](const engine::Color& c) {
            // Channels are cut to whole steps from 0 to 255, so 0.5 becomes 127 and two tints less
            // than a step apart can count as the same colour.
            return std::to_string(int(c.r * 255)) + "," + std::to_string(int(c.g * 255)) + "," +
                   std::to_string(int(c.b * 255));
        };
        // The look is a text key made of the addresses of the body and boots images and of both
        // tints. Comparing addresses works because skins using the same picture are expected to
        // share one loaded object; two skins pass if any of the four parts differs.
        std::string look = std::to_string(reinterpret_cast<uintptr_t>(skin.BodyMesh().get())) + "/" +
                           std::to_string(reinterpret_cast<uintptr_t>(skin.BootsMesh().get())) + "/" +
                           colour(skin.BodyMaterial()) + "/" + colour(skin.BootsMaterial());
        EXPECT_TRUE(looks.insert(look).second) << skin.Id() << " looks like an earlier skin";
    }
}

TEST_F(CharacterContentTest, RigTemplateHasEveryAnimationStateAndParameter) {
    auto rig = _content.Load<engine::SceneTemplate>("data/character/player_graphics");
    engine::Scene& scene = _engine.scenes().CreateScene("rig");
    scene.Run();
    engine::GameObject& graphics = engine::Instantiate(*rig.get());
    auto* component = graphics.GetComponent<PlayerGraphics>();
    ASSERT_NE(component, nullptr);
    // The controller below is reached through the animator, so a rig without one ends the test
    // here rather than on a null pointer.
    ASSERT_NE(component->animator(), nullptr);
    const auto& controller = *component->animator()->controller();
    for (std::string_view state : CharacterRigDevDriver::States()) {
        int32_t index = controller.FindState(state);
        // A missing state gives a negative index, which must not be used to index states() in the
        // next line.
        ASSERT_GE(index, 0) << "no state " << state;
        EXPECT_FALSE(controller.states()[index].clip.curves.empty()) << state << " has no pose";
    }
    for (const char* parameter : {"MovingLeft", "MovingUp", "Speed", "yDirection", "ForwardSpeed"}) {
        EXPECT_GE(controller.FindParameter(parameter), 0) << parameter;
    }
}

TEST_F(CharacterContentTest, RigScenePlaysEveryStateSideBySide) {
    engine::SceneHandle handle = _content.LoadScene("scenes/dev/character_rig");
    // Gives the rigs a few frames to start and to enter their states before the names are read.
    _engine.RunFrames(3);
    engine::Scene& scene = *handle.scene();
    for (std::string_view state : CharacterRigDevDriver::States()) {
        // The scene names its rigs after their states, so each name in the list leads to the one
        // rig that has to be playing it.
        std::string path = "state_" + std::string(state) + "/graphics";
        engine::GameObject* rig = scene.FindByIdPath(path);
        ASSERT_NE(rig, nullptr) << path;
        EXPECT_EQ(rig->GetComponent<PlayerGraphics>()->animator()->currentStateName(), state);
    }
    auto* tiger =
        scene.FindByIdPath("skin_tiger/graphics/rotation/mirror/offset/death/model/whole/pose/upper/torso/body");
    ASSERT_NE(tiger, nullptr);
    // Compares sprite pointers, not pictures: the rig and the separately loaded skin have to end
    // up with the same sprite object.
    EXPECT_EQ(tiger->GetComponent<engine::SpriteRenderer>()->sprite(),
              _content.Load<PlayerSkin>("data/skins/skin_tiger")->BodyMesh())
        << "each rig of the lineup wears its own skin";
}

}  // namespace
}  // namespace clamber
