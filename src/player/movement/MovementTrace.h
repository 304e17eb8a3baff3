#pragma once

#include <ostream>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {
class GameObject;
}

namespace clamber {

// Writes one JSON line per physics step for the first object named `objectName`, after the step's reports
// (add it after the physics world):
//   {"step":12,"t":0.2,"pos":[1.5,0.5]}
// and, when it carries a StickyMovementController, also
//   "state":"OnGround|Falling|MovingToContact","normal":[0,1],"collider":"Floor" (or null).
// Steps count as the engine counts fixed steps; `t` is that step's time in seconds. Numbers are the shortest
// text that reads back to the same float; anything not a number is written null. Keep this format stable:
// tools and tests compare traces.
class MovementTrace : public engine::EngineSystem {
public:
    MovementTrace(std::string objectName, std::ostream& out);

    void OnPhysicsReports() override;

    // The line for the object at the current step.
    static std::string Line(const engine::GameObject& object);

private:
    engine::GameObject* Find() const;

    std::string _objectName;
    std::ostream& _out;
};

}  // namespace clamber
