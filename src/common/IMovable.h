#pragma once

#include <glm/vec2.hpp>

namespace clamber {

// Something whose 2D position others may move: surfaces and platforms carry these.
class IMovable {
public:
    virtual ~IMovable() = default;
    virtual glm::vec2 Position() const = 0;
    virtual void SetPosition(glm::vec2 value) = 0;
};

}  // namespace clamber
