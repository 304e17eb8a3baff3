#pragma once

namespace engine {
class Transform;
}

namespace clamber {

// Something the player picks up in a level; the player collects it on touch, its magnet pulls it in.
class ICollectible {
public:
    virtual ~ICollectible() = default;

    virtual bool IsCollected() const = 0;
    virtual void Collect() = 0;
    // Flies to `target` (which may keep moving) and is collected there.
    virtual void CollectToPosition(engine::Transform& target) = 0;
    // Where it was last sent by CollectToPosition, or nullptr.
    virtual engine::Transform* CollectedTo() const = 0;
};

}  // namespace clamber
