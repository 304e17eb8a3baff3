#pragma once

namespace engine {

// A part of the engine that takes its turn at fixed moments of every frame. The running engine calls
// the systems in the order they were added, at each moment of the frame:
//   1 OnPlatformEvents  2 OnPointerRouting  3 per fixed step: [FixedUpdate of components] OnPhysicsStep
//   OnPhysicsReports   4 [Update of components] OnUpdate  5 OnTweens  6 [LateUpdate of components]
//   OnLateUpdate  7 OnRender   and OnEndOfFrame after deferred destruction.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    virtual void OnPlatformEvents() {}
    virtual void OnPointerRouting() {}
    virtual void OnPhysicsStep() {}
    virtual void OnPhysicsReports() {}
    virtual void OnUpdate() {}
    virtual void OnTweens() {}
    virtual void OnLateUpdate() {}
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
};

}  // namespace engine
