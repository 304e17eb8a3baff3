/*
 * Places the hint's model on the line from the player to the finish, recomputed each LateUpdate
 * from their current positions. Until ShowHint has supplied both ends, LateUpdate leaves the model
 * alone.
 */
#include "level/objects/Bird.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

namespace {
constexpr float kTowardsCamera = 3.0f;  // units in front of the level's plane
}  // namespace

Bird::Bird() = default;
Bird::~Bird() = default;

void Bird::Bind(engine::FieldBinder& binder) {
    binder.Field("_modelContainer", _modelContainer);
    binder.Field("_offset", _offset);
}

void Bird::ShowHint(engine::Transform& player, engine::Transform& finish) {
    _player = &player.gameObject();
    _finish = &finish.gameObject();
    if (_modelContainer != nullptr) {
        _modelContainer->SetActive(true);
    }
}

void Bird::LateUpdate() {
    engine::GameObject* player = _player.get();
    engine::GameObject* finish = _finish.get();
    if (player == nullptr || finish == nullptr || _modelContainer == nullptr) {
        return;
    }
    const glm::vec3 from = player->transform().position();
    const glm::vec3 toFinish = finish->transform().position() - from;
    const float length = glm::length(toFinish);
    // Player and finish on the same spot give no direction; the zero vector then keeps the bird at
    // the player instead of dividing by zero.
    const glm::vec3 direction = length > 1e-5f ? toFinish / length : glm::vec3(0.0f);
    // With the player at the origin, the finish at (10, 0, 0) and an offset of 2, the model goes
    // to (2, 0, -3).
    _modelContainer->transform().SetPosition(from + direction * _offset - glm::vec3(0.0f, 0.0f, kTowardsCamera));
}

}  // namespace clamber
