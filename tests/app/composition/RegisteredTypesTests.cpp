/*
 * Checks that every type the game registers is exercised by at least one fixture file. Libraries()
 * pairs each registration function with its files; the parameterized test loads those files
 * through the engine, gathers the type names written in them, and compares these with what the
 * registry attributes to the function. The last test closes the remaining gap by comparing the
 * whole table with RegisterGameTypes, so a library left out of the table is noticed too. Adding a
 * type therefore means adding it to a fixture, and adding a library means adding an entry to the
 * table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/composition/Application.h"
#include "app/composition/CompositionTypes.h"
#include "app/states/AppStateTypes.h"
#include "content/ContentTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "level/camera/CameraTypes.h"
#include "level/geometry/GeometryTypes.h"
#include "level/geometry/Spline2dController.h"
#include "level/objects/LevelObjectTypes.h"
#include "level/runtime/LevelRuntimeTypes.h"
#include "meta/MetaTypes.h"
#include "platform/PlatformTypes.h"
#include "player/CharacterEffectTypes.h"
#include "player/PlayerTypes.h"
#include "player/TouchPanel.h"
#include "player/graphics/PlayerGraphicsTypes.h"
#include "player/movement/MovementTypes.h"
#include "scenes/SceneTypes.h"
#include "ui/framework/UiFrameworkTypes.h"
#include "ui/level/LevelUiTypes.h"
#include "ui/menu/MenuTypes.h"

namespace clamber {
namespace {

// One library's registration function and the files that load every type it registers: scenes, and data
// assets (resolved through tests/fixtures/types/catalogue.json).
struct LibraryFixtures {
    // Also becomes the suffix of the test's name, so it must be unique in the table and made only
    // of letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // Identifies the library to the type registry: TypesRegisteredBy takes this pointer and gives
    // back the type names that belong to it.
    void (*registration)();
    // One file may serve several libraries, as geometry.json does for Geometry and Spline, because
    // types from other libraries found in a file are ignored.
    std::vector<const char*> files;  // from the source tree's root
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. Without
// it, failure output would show the struct as raw bytes.
void PrintTo(const LibraryFixtures& library, std::ostream* out) {
    *out << library.name;
}

// The table is a function-local static, so it is built on first use. That matters because the
// suite instantiation below asks for it outside any test body, where the order of static
// initialization between globals can't be relied on.
const std::vector<LibraryFixtures>& Libraries() {
    static const std::vector<LibraryFixtures> libraries = {
        {"Render", engine::RegisterRenderTypes, {"tests/fixtures/types/render.json"}},
        {"Anim", engine::RegisterAnimTypes, {"tests/fixtures/types/anim.json", "tests/fixtures/types/animator.json"}},
        {"Audio", engine::RegisterAudioTypes, {"tests/fixtures/types/audio.json"}},
        {"Ui", engine::RegisterUiTypes, {"tests/fixtures/types/ui.json"}},
        {"Physics", engine::RegisterPhysicsTypes, {"tests/fixtures/types/physics.json"}},
        {"Movement",
         RegisterMovementTypes,
         {"tests/fixtures/types/movement.json", "tests/fixtures/types/movement_params.json",
          "tests/fixtures/types/layer_mask.json"}},
        {"Geometry",
         RegisterGeometryTypes,
         {"tests/fixtures/types/geometry.json", "tests/fixtures/types/circle_form.json",
          "tests/fixtures/types/custom_form.json", "tests/fixtures/types/surface_shading.json"}},
        {"Spline", RegisterSplineTypes, {"tests/fixtures/types/geometry.json"}},
        {"Camera",
         RegisterCameraTypes,
         {"tests/fixtures/types/camera.json", "tests/fixtures/types/camera_params.json",
          "tests/fixtures/types/layer_mask.json"}},
        {"LevelObjects",
         RegisterLevelObjectTypes,
         {"tests/level/objects/level_objects_scene.json", "tests/level/objects/pickups_and_triggers_scene.json",
          "tests/level/objects/enemies_scene.json"}},
        {"Meta",
         RegisterMetaTypes,
         {"tests/fixtures/types/meta/save_configuration.json", "tests/fixtures/types/meta/entries.json",
          "tests/fixtures/types/meta/object_templates.json", "tests/fixtures/types/meta/object_template_tags.json",
          "tests/fixtures/types/meta/skin.json", "tests/fixtures/types/meta/skin_shop.json",
          "tests/fixtures/types/meta/tutorial.json", "tests/fixtures/types/meta/tutorials.json",
          "tests/fixtures/types/meta/musics.json", "tests/fixtures/types/meta/our_games.json",
          "tests/fixtures/types/meta/achievement.json"}},
        {"TouchInput", RegisterTouchInputTypes, {"tests/fixtures/types/touch.json"}},
        {"CharacterEffects", RegisterCharacterEffectTypes, {"tests/fixtures/types/effects.json"}},
        {"PlayerGraphics", RegisterPlayerGraphicsTypes, {"tests/fixtures/types/player_graphics.json"}},
        {"Player",
         RegisterPlayerTypes,
         {"tests/fixtures/types/player.json", "tests/fixtures/types/player_parameters.json"}},
        {"LevelRuntime",
         RegisterLevelRuntimeTypes,
         {"tests/fixtures/types/level_runtime.json", "tests/fixtures/types/level_scope.json",
          "tests/fixtures/types/standalone_level_services.json"}},
        {"Scenes",
         RegisterSceneTypes,
         {"tests/fixtures/screens/room.json", "tests/fixtures/types/scenes.json",
          "tests/fixtures/types/combined_installer.json"}},
        {"AppStates", RegisterAppStateTypes, {"tests/fixtures/types/test_app_flow.json"}},
        {"Composition",
         RegisterCompositionTypes,
         {"tests/fixtures/types/composition/scopes.json", "tests/fixtures/types/composition/app_flow.json",
          "tests/fixtures/types/composition/main_services.json", "tests/fixtures/types/composition/game_services.json",
          "tests/fixtures/types/composition/ui_services.json",
          "tests/fixtures/types/composition/popup_message_service.json", "tests/fixtures/types/composition/sfx.json",
          "tests/fixtures/types/composition/special_scenes.json", "tests/fixtures/types/composition/advertisement.json",
          "tests/fixtures/types/composition/daily_reward.json", "tests/fixtures/types/composition/crash_reporting.json",
          "tests/fixtures/types/composition/loading_screen.json",
          "tests/fixtures/types/composition/os_specific_features.json",
          "tests/fixtures/types/composition/winter_level_notify.json",
          "tests/fixtures/types/composition/achievements.json", "tests/fixtures/types/composition/popup.json"}},
        {"UiFramework",
         RegisterUiFrameworkTypes,
         {"tests/fixtures/types/ui_framework.json", "tests/fixtures/types/canvas_sort_order.json",
          "tests/fixtures/screens/canvas_orders.json", "tests/fixtures/screens/fade.json",
          "tests/fixtures/screens/scale.json"}},
        {"LevelUi",
         RegisterLevelUiTypes,
         {"tests/fixtures/types/level_ui.json", "tests/fixtures/types/standalone_hud.json",
          "tests/fixtures/types/preview_services.json"}},
        {"Content", RegisterContentTypes, {"tests/fixtures/types/content/level_redirections.json"}},
        {"Menu", RegisterMenuTypes, {"tests/fixtures/types/menu.json"}},
        {"Platform",
         RegisterPlatformTypes,
         {"tests/fixtures/types/platform.json", "tests/fixtures/types/ad_mediation_settings.json"}},
    };
    return libraries;
}

// Adds the separating slash itself, so the relative path is given without a leading one.
std::string SourcePath(const std::string& relative) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + relative;
}

// The component types of every object entry in a scene file, or the type of a data asset file.
void CollectTypes(const nlohmann::json& node, std::set<std::string>& types) {
    // Only a "type" inside an entry of a "components" array counts; a "type" key anywhere else is
    // passed over. For {"objects": [{"components": [{"type": "A"}]}]}, the root has no components,
    // the recursion goes through the "objects" array to its entry, and "A" is added there.
    if (node.is_object()) {
        if (auto components = node.find("components"); components != node.end() && components->is_array()) {
            for (const auto& component : *components) {
                // Entries of another shape are skipped rather than rejected, since judging the
                // file's format is left to the engine's loader.
                if (component.is_object() && component.contains("type") && component["type"].is_string()) {
                    types.insert(component["type"].get<std::string>());
                }
            }
        }
        // Descends into every value, including the components just read, so objects nested at any
        // depth are found. Strings, numbers and nulls match neither branch and end the recursion,
        // and the set absorbs names that turn up more than once.
        for (const auto& [key, value] : node.items()) {
            CollectTypes(value, types);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) {
            CollectTypes(value, types);
        }
    }
}

// GoogleTest builds a new one for each library. Members are initialized before the constructor's
// body, so the engine and the catalogue already exist when the types are registered, and the
// content system is destroyed before the engine.
class RegisteredTypesTest : public ::testing::TestWithParam<LibraryFixtures> {
protected:
    RegisteredTypesTest() { RegisterGameTypes(); }

    engine::Engine engine;
    engine::ContentSystem content{engine::Catalogue::LoadFile(SourcePath("tests/fixtures/types/catalogue.json"))};
};

TEST_P(RegisteredTypesTest, EveryTypeALibraryRegistersLoadsFromItsFixtures) {
    const LibraryFixtures& library = GetParam();
    std::set<std::string> named;
    for (const char* relative : library.files) {
        std::string file = SourcePath(relative);
        // The file is parsed here apart from the engine's own load: the text says which types it
        // names, and the load proves that they can really be created. A missing or malformed file
        // throws and fails the test.
        nlohmann::json document = nlohmann::json::parse(std::ifstream(file));
        // A top-level "objects" key marks a scene; a file without it is treated as a data asset
        // and must have a string "type" at the top.
        if (document.contains("objects")) {
            engine::Scene& scene = engine::LoadSceneFile(engine.scenes(), file, relative, &content);
            // Unloaded right away, so the objects of one fixture aren't around while the next file
            // loads.
            engine.scenes().UnloadScene(scene);
        } else {
            engine::LoadDataAssetFile(file, &content);
            // An asset's own type stands outside any "components" array, so CollectTypes would
            // miss it.
            named.insert(document["type"].get<std::string>());
        }
        // Runs for data assets as well, which picks up component types of objects embedded in
        // them.
        CollectTypes(document, named);
    }
    // The comparison goes one way: each registered type must be named, while names that belong to
    // other libraries are harmless. EXPECT rather than ASSERT lets one run list every type that
    // lacks a fixture.
    for (const std::string& type : engine::TypeRegistry::Current().TypesRegisteredBy(library.registration)) {
        EXPECT_TRUE(named.count(type) != 0)
            << library.name << " registers " << type << ", which none of its fixtures loads";
    }
}

// Makes one test per table entry, with a name ending in, for example, "/Render", so a failure
// points to its library and one library can be run through a filter.
INSTANTIATE_TEST_SUITE_P(Libraries, RegisteredTypesTest, ::testing::ValuesIn(Libraries()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegisteredTypes, EveryLibraryOfTheGameHasFixtures) {
    engine::Engine engine;
    auto& registry = engine::TypeRegistry::Current();
    // Joins the types of all the table's functions; a type that more than one of them reports is
    // held once.
    std::set<std::string> covered;
    for (const LibraryFixtures& library : Libraries()) {
        for (const std::string& type : registry.TypesRegisteredBy(library.registration)) {
            covered.insert(type);
        }
    }
    // RegisterGameTypes stands for the whole game. If its registration gained a library with no
    // entry in Libraries(), each of that library's types would be reported here by name.
    for (const std::string& type : registry.TypesRegisteredBy(RegisterGameTypes)) {
        EXPECT_TRUE(covered.count(type) != 0) << type << " comes from a registration function with no fixtures above";
    }
}

}  // namespace
}  // namespace clamber
