#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "common/IMovable.h"
#include "common/IPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reactive/Subject.h"
#include "player/CharacterEffects.h"

namespace clamber::test {

// Enough of a player for level objects to recognise it on a collider.
class StandInPlayer : public engine::Component, public IPlayer {
public:
    engine::IObservable<engine::Unit>& OnDead() override { return _onDead; }
    engine::Transform& PlayerTransform() override { return transform(); }
    ICharacterEffects& CharacterEffects() override { return _effects; }
    void SetStartPosition(glm::vec2) override {}

private:
    clamber::CharacterEffects _effects;
    engine::Subject<> _onDead;
};

// A rider as the player's platform state registers it: a position that only others move.
class Rider final : public IMovable {
public:
    explicit Rider(glm::vec2 at) : _position(at) {}
    glm::vec2 Position() const override { return _position; }
    void SetPosition(glm::vec2 value) override { _position = value; }

private:
    glm::vec2 _position;
};

// A running headless engine with physics and tweens, advanced one physics step per frame.
class LevelObjectTestWorld {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    LevelObjectTestWorld()
        : physics(engine.AddSystem(std::make_unique<engine::PhysicsWorld>())),
          tweens(engine.AddSystem(std::make_unique<engine::TweenSystem>())),
          scene(engine.scenes().CreateScene("test")) {
        scene.Run();
    }
    ~LevelObjectTestWorld() { engine::Time::SetTimeScale(1.0f); }

    engine::GameObject& Object(const std::string& name, glm::vec2 at, engine::Transform* parent = nullptr) {
        engine::GameObject& object = scene.CreateObject(name, parent);
        object.transform().SetPosition(glm::vec3(at, 0.0f));
        return object;
    }

    // A kinematic body carrying the stand-in player, its circle of radius 0.4 centred at `at`.
    engine::GameObject& Player(glm::vec2 at) {
        engine::GameObject& object = Object("player", at);
        object.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        object.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
        object.AddComponent<StandInPlayer>();
        return object;
    }

    // An animator on `object` whose controller has the named states, each with an empty clip.
    static engine::Animator& AddAnimator(engine::GameObject& object, const std::vector<std::string>& states) {
        auto controller = std::make_shared<engine::AnimatorController>();
        std::vector<engine::AnimatorState> built;
        for (const std::string& name : states) {
            engine::AnimatorState state;
            state.name = name;
            built.push_back(std::move(state));
        }
        controller->SetStates(std::move(built));
        engine::Animator& animator = object.AddComponent<engine::Animator>();
        animator.SetController(controller);
        return animator;
    }

    void Step(int count = 1) { engine.RunFrames(count, kStep); }
    void Seconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kStep))); }

    engine::Engine engine;
    engine::PhysicsWorld& physics;
    engine::TweenSystem& tweens;
    engine::Scene& scene;
};

}  // namespace clamber::test
