/*
 * Gives physics tests a running scene to fill with objects, bodies and colliders, and turns
 * contact callbacks into text. The constructor adds the physics system, creates the scene and sets
 * it running before a test can add its first object. A test then builds through the helpers and
 * advances time with Step. ReportLog appends a line per callback to a vector the test supplies, so
 * several logs can share one vector and show the order of their reports.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::test {

// A running headless engine with a physics world and one running scene to build objects in.
class PhysicsTestWorld {
public:
    PhysicsTestWorld()
        : world(engine.AddSystem(std::make_unique<PhysicsWorld>())), scene(engine.scenes().CreateScene("test")) {
        scene.Run();
    }

    GameObject& Object(const std::string& name, glm::vec2 position = glm::vec2(0.0f), int32_t layer = 0) {
        GameObject& object = scene.CreateObject(name);
        object.transform().SetPosition(glm::vec3(position, 0.0f));
        object.SetLayer(layer);
        return object;
    }

    Rigidbody2D& Body(GameObject& object, RigidbodyType2D type, float gravityScale = 1.0f) {
        auto& body = object.AddComponent<Rigidbody2D>();
        body.SetBodyType(type);
        body.SetGravityScale(gravityScale);
        return body;
    }

    // One frame of exactly one fixed step.
    void Step(int count = 1) { engine.RunFrames(count, 1.0f / 60.0f); }

    // Must stay above the two references: members are initialized in declaration order, and both
    // initializers call into the engine.
    Engine engine;
    PhysicsWorld& world;
    Scene& scene;
};

// Writes every report a component hears, as "<own name> <kind> <other name>".
class ReportLog : public Component {
public:
    explicit ReportLog(std::vector<std::string>& lines) : _lines(&lines) {}
    void OnTriggerEnter2D(Collider2D& other) override { Add("trigger enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("trigger exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override { Add("collision enter", *collision.collider); }
    void OnCollisionExit2D(const Collision2D& collision) override { Add("collision exit", *collision.collider); }

private:
    void Add(const char* kind, Collider2D& other) {
        _lines->push_back(gameObject().name() + " " + kind + " " + other.gameObject().name());
    }
    // Not owned: the vector has to outlive the component, which writes to it on each report.
    std::vector<std::string>* _lines;
};

}  // namespace engine::test
