#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "player/movement/MovementTypes.h"
#include "player/movement/StickyMovementController.h"
#include "player/movement/StickyMovementParams.h"

namespace clamber::test {

inline std::string SourcePath(const std::string& relative) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + relative;
}

// Addresses of the tests' assets: "fixtures/<name>" in tests/fixtures/movement, anything else under assets/.
class FixtureResolver : public engine::IAssetResolver {
public:
    std::shared_ptr<engine::Asset> LoadAsset(std::string_view address) override {
        std::string key(address);
        auto cached = _cache.find(key);
        if (cached != _cache.end()) {
            return cached->second;
        }
        std::string file = key.starts_with("fixtures/")
                               ? SourcePath("tests/fixtures/movement/" + key.substr(9) + ".json")
                               : SourcePath("assets/" + key + ".json");
        auto asset = engine::LoadDataAssetFile(file, this);
        asset->SetAddress(key);
        _cache[key] = asset;
        return asset;
    }

private:
    std::map<std::string, std::shared_ptr<engine::Asset>> _cache;
};

// Values that make the geometry of the scenarios easy to reason about: 6 units/s everywhere, reached at once,
// ceilings held for a long time, no gravity unless a test wants it.
inline StickyMovementParams::Values TestValues() {
    StickyMovementParams::Values v;
    v.forwardSpeed = 6.0f;
    v.forwardClimbSpeed = 6.0f;
    v.walkAcceleration = 1000.0f;
    v.baseJumpSpeed = 10.0f;
    v.detachGrabAngle = 45.0f;
    v.detachTime = 100.0f;
    v.gravity = glm::vec2(0.0f);
    return v;
}

// A running headless engine with physics, the project's layers and the movement types, plus helpers to build
// small levels: edge surfaces on the Ground layer and a body like the player's (held 0.5 off surfaces, grab
// reach 0.3).
class MovementTestWorld {
public:
    static constexpr float kContactDistance = 0.3f;
    static constexpr float kGroundOffset = 0.5f;

    MovementTestWorld()
        : physics(engine.AddSystem(std::make_unique<engine::PhysicsWorld>())),
          scene(engine.scenes().CreateScene("test")) {
        engine::LoadLayersFile(SourcePath("assets/layers.json"));
        engine::RegisterPhysicsTypes();
        RegisterMovementTypes();
        engine::IAssetResolver::SetCurrent(&resolver);
        scene.Run();
    }
    ~MovementTestWorld() { engine::IAssetResolver::SetCurrent(nullptr); }

    static int32_t Layer(const char* name) {
        int32_t layer = engine::Layers::NameToLayer(name);
        if (layer < 0) {
            throw engine::GameError(std::string("no layer ") + name);
        }
        return layer;
    }

    engine::GameObject& Surface(const std::string& name, std::vector<glm::vec2> points, glm::vec2 at = {0, 0}) {
        engine::GameObject& object = scene.CreateObject(name);
        object.SetLayer(Layer("Ground"));
        object.transform().SetPosition(glm::vec3(at, 0.0f));
        object.AddComponent<engine::EdgeCollider2D>().SetPoints(std::move(points));
        return object;
    }

    StickyMovementController& Body(glm::vec2 at, const StickyMovementParams::Values& values = TestValues(),
                                   const std::string& name = "body") {
        engine::GameObject& object = scene.CreateObject(name);
        object.SetLayer(Layer("Player"));
        object.transform().SetPosition(glm::vec3(at, 0.0f));
        object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        object.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
        auto& controller = object.AddComponent<StickyMovementController>();
        controller.SetContactDistance(kContactDistance);
        controller.SetGroundOffset(kGroundOffset);
        controller.SetLayerMask(CombinedLayerMaskContainer({}, {"Ground"}));
        controller.SetDefaultParams(std::make_shared<StickyMovementParams>(values));
        return controller;
    }

    engine::Scene& Load(const std::string& fixture) {
        engine::Scene& loaded = engine::LoadSceneFile(engine.scenes(), SourcePath("tests/fixtures/movement/" + fixture),
                                                      fixture, &resolver);
        loaded.Run();
        return loaded;
    }

    // One frame of exactly one physics step.
    void Step(int count = 1) { engine.RunFrames(count, 1.0f / 60.0f); }

    // Steps until `done` holds (checked after each step) or `limit` steps have run; returns the steps run.
    template <class Done>
    int StepUntil(Done&& done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (done()) {
                return i;
            }
        }
        return limit + 1;
    }

    engine::Engine engine;
    engine::PhysicsWorld& physics;
    engine::Scene& scene;
    FixtureResolver resolver;
};

inline glm::vec2 Rounded(glm::vec2 v, float grid = 1e-3f) {
    return glm::vec2(std::round(v.x / grid) * grid + 0.0f, std::round(v.y / grid) * grid + 0.0f);
}

}  // namespace clamber::test
