#pragma once

namespace engine {
class Transform;
}

namespace clamber {

// The level's guide towards the finish; the level controller shows it for the player of a run.
class IHint {
public:
    virtual ~IHint() = default;

    virtual void ShowHint(engine::Transform& player, engine::Transform& finish) = 0;
};

}  // namespace clamber
