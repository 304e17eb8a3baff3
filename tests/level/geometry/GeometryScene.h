#pragma once

#include <span>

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
#include "engine/data/LoadError.h"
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

// A data asset document and the part of the load error it must fail with.
struct AssetErrorCase {
    const char* document;
    const char* message;
};

// Writes each document as `fileName` in the test's folder and expects loading it as a data asset to fail with
// an error holding the case's message.
inline void ExpectAssetErrors(const std::string& fileName, std::span<const AssetErrorCase> cases) {
    GeometryScene world;
    for (const AssetErrorCase& c : cases) {
        std::string file = TestFolder() + fileName;
        std::ofstream(file) << c.document;
        try {
            engine::LoadDataAssetFile(file);
            ADD_FAILURE() << "loaded: " << c.document;
        } catch (const engine::LoadError& error) {
            std::string what = error.what();
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
        std::remove(file.c_str());
    }
}

}  // namespace clamber
