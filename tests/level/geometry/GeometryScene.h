#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetResolver.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "level/geometry/GeometryTypes.h"
#include "level/geometry/Spline2dController.h"

namespace clamber {

// A folder of the running test's own, so tests run in parallel don't share files; ends with '/'.
inline std::string TestFolder() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        c = (c == '/') ? '_' : c;
    }
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::create_directories(folder);
    return folder.string() + "/";
}

// A headless engine that loads geometry scenes from text, with form assets by address.
class GeometryScene : public engine::IAssetResolver {
public:
    GeometryScene() : physics(engine.AddSystem(std::make_unique<engine::PhysicsWorld>())) {
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        RegisterSplineTypes();
        RegisterGeometryTypes();
    }

    std::shared_ptr<engine::Asset> LoadAsset(std::string_view address) override {
        auto found = assets.find(std::string(address));
        if (found == assets.end()) {
            throw engine::GameError("no asset \"" + std::string(address) + "\"");
        }
        return found->second;
    }

    // Loads `objects` (the text of a scene's object list) as "scene.json" and runs it.
    engine::Scene& Load(const std::string& objects) {
        engine::Scene& scene = LoadOnly(objects);
        scene.Run();
        return scene;
    }
    engine::Scene& LoadOnly(const std::string& objects) {
        std::string file = TestFolder() + "scene.json";
        std::ofstream(file) << "{\"objects\": [" << objects << "]}";
        struct Remove {
            std::string file;
            ~Remove() { std::remove(file.c_str()); }
        } remove{file};
        return engine::LoadSceneFile(engine.scenes(), file, "scene", this);
    }

    engine::Engine engine;
    engine::PhysicsWorld& physics;
    std::map<std::string, std::shared_ptr<engine::Asset>> assets;
};

}  // namespace clamber
