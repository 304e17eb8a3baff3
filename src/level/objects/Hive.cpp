/*
 * Releases flying enemies one at a time while the game runs and the player is inside the zone, and
 * reuses them through a pool. The zone callbacks set or clear the player reference, and
 * FixedUpdate combines it with a cooldown and a limit to decide on a release. An enemy that
 * reports itself home moves from the active list to the pool. Both lists hold references that turn
 * null when an enemy is destroyed, so they are pruned before their sizes are relied on.
 */
#include "level/objects/Hive.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "common/IPlayer.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneTemplate.h"
#include "engine/physics/Collider2D.h"
#include "level/objects/FlyingEnemy.h"
#include "meta/ListHelper.h"

namespace clamber {

Hive::Hive() = default;
Hive::~Hive() = default;

void Hive::Bind(engine::FieldBinder& binder) {
    binder.Field("_collider", _collider);
    binder.Field("_flyingEnemyTemplate", _flyingEnemyTemplate);
    binder.Field("_spawnRate", _spawnRate);
    binder.Field("_spawnCount", _spawnCount);
    binder.Field("_spawnPoint", _spawnPoint);
}

void Hive::SetParts(engine::Collider2D* collider, std::shared_ptr<engine::SceneTemplate> flyingEnemyTemplate,
                    float spawnRate, int32_t spawnCount, engine::Transform* spawnPoint) {
    _collider = collider;
    _flyingEnemyTemplate = std::move(flyingEnemyTemplate);
    _spawnRate = spawnRate;
    _spawnCount = spawnCount;
    _spawnPoint = spawnPoint;
}

bool Hive::PlayerInZone() const {
    return _playerTransform.get() != nullptr;
}

void Hive::OnInitialize() {
    if (_collider == nullptr || _flyingEnemyTemplate == nullptr || _spawnPoint == nullptr) {
        throw engine::GameError("Hive " + gameObject().name() + " misses its zone, enemy template or spawn point");
    }
    _activeEnemies.clear();
    _pooledEnemies.clear();
    _subscriptions.Clear();
    _subscriptions.Add(_collider->OnTriggerEnter().Subscribe([this](engine::Collider2D* const& other) {
        if (other != nullptr) {
            OnZoneEnter(*other);
        }
    }));
    _subscriptions.Add(_collider->OnTriggerExit().Subscribe([this](engine::Collider2D* const& other) {
        if (other != nullptr) {
            OnZoneExit(*other);
        }
    }));
}

void Hive::OnZoneEnter(engine::Collider2D& other) {
    if (other.gameObject().GetComponent<IPlayer>() != nullptr) {
        _playerTransform = &other.gameObject();
    }
}

void Hive::OnZoneExit(engine::Collider2D& other) {
    // Matches the stored object, so anything else leaving the zone doesn't call the swarm off.
    if (_playerTransform.get() == &other.gameObject()) {
        _playerTransform.reset();
        SendEveryoneHome();
    }
}

void Hive::SendEveryoneHome() {
    DropDestroyed(_activeEnemies);
    // A copy: an enemy already home is handed back to the pool at once.
    std::vector<engine::Ref<FlyingEnemy>> active = _activeEnemies;
    for (const engine::Ref<FlyingEnemy>& enemy : active) {
        if (enemy) {
            enemy->SetTarget(nullptr);
        }
    }
}

void Hive::OnGameStart() {
    _gameStarted = true;
}

void Hive::OnGameOver(bool isWin) {
    (void)isWin;
    // The player may still be in the zone, so this flag is what stops further releases until the
    // next start.
    _gameStarted = false;
    SendEveryoneHome();
}

// Enemies go straight to the pool instead of flying home. The player reference is kept, so a
// player still in the zone is hunted again once the game starts.
void Hive::OnRestart() {
    _gameStarted = false;
    _cooldown = 0.0f;
    // Pruning first lets the loop use each entry without a null check.
    DropDestroyed(_activeEnemies);
    for (const engine::Ref<FlyingEnemy>& enemy : _activeEnemies) {
        enemy->Deactivate();
        Pool(*enemy);
    }
    _activeEnemies.clear();
}

void Hive::FixedUpdate() {
    engine::GameObject* player = _playerTransform.get();
    if (!_gameStarted || player == nullptr) {
        return;
    }
    // The step that uses up the cooldown doesn't release yet: from 0.05 with steps of 0.02, three
    // steps count down and the fourth releases. Time outside the zone doesn't count, because of
    // the return above.
    if (_cooldown > 0.0f) {
        _cooldown -= engine::Time::fixedDeltaTime();
        return;
    }
    DropDestroyed(_activeEnemies);
    // Enemies on their way home still count towards the limit, as they leave the active list only
    // on arrival.
    if (static_cast<int32_t>(_activeEnemies.size()) >= _spawnCount) {
        return;
    }
    Release().SetTarget(&player->transform());
    _cooldown = _spawnRate;
}

FlyingEnemy& Hive::Release() {
    DropDestroyed(_pooledEnemies);
    // A new enemy goes through the pool too, so new and reused ones share the path below.
    if (_pooledEnemies.empty()) {
        _pooledEnemies.emplace_back(&Create());
    }
    FlyingEnemy& enemy = *ListHelper::GetAndRemoveLast(_pooledEnemies);
    _activeEnemies.emplace_back(&enemy);
    // A reused enemy is still where its last flight ended, so it is moved before being switched
    // on.
    PlaceAtSpawnPoint(enemy);
    enemy.Activate();
    return enemy;
}

FlyingEnemy& Hive::Create() {
    engine::GameObject& copy = engine::Instantiate(*_flyingEnemyTemplate, &transform());
    auto* enemy = copy.GetComponent<FlyingEnemy>();
    if (enemy == nullptr) {
        throw engine::GameError("Hive " + gameObject().name() + ": template " + _flyingEnemyTemplate->file() +
                                " has no FlyingEnemy on its root");
    }
    // Must come before OnInitialize, which records the current position as the enemy's home.
    PlaceAtSpawnPoint(*enemy);
    enemy->OnInitialize();
    engine::Ref<FlyingEnemy> ref(enemy);
    // Made once per enemy and kept while it is pooled, so Release must not subscribe again. The
    // captured reference is checked in case the enemy has been destroyed.
    _subscriptions.Add(enemy->OnReturned().Subscribe([this, ref](const engine::Unit&) {
        if (ref) {
            OnReturned(*ref);
        }
    }));
    return *enemy;
}

void Hive::OnReturned(FlyingEnemy& enemy) {
    std::erase_if(_activeEnemies, [&](const engine::Ref<FlyingEnemy>& active) { return active.get() == &enemy; });
    enemy.Deactivate();
    Pool(enemy);
}

void Hive::Pool(FlyingEnemy& enemy) {
    // A duplicate entry would let Release hand out the same enemy twice, and it would then count
    // twice towards the limit.
    bool pooled = std::any_of(_pooledEnemies.begin(), _pooledEnemies.end(),
                              [&](const engine::Ref<FlyingEnemy>& item) { return item.get() == &enemy; });
    if (!pooled) {
        _pooledEnemies.emplace_back(&enemy);
    }
}

void Hive::PlaceAtSpawnPoint(FlyingEnemy& enemy) const {
    glm::vec3 at = _spawnPoint->position();
    // Only x and y come from the spawn point: one at (3, 2, 5) places the enemy at (3, 2, 0).
    enemy.transform().SetPosition(glm::vec3(at.x, at.y, 0.0f));
}

void Hive::DropDestroyed(std::vector<engine::Ref<FlyingEnemy>>& list) {
    std::erase_if(list, [](const engine::Ref<FlyingEnemy>& enemy) { return !enemy; });
}

void Hive::OnDestroy() {
    // Drops the zone callbacks and those of the enemies created, all of which hold a plain pointer
    // to this hive.
    _subscriptions.Clear();
}

}  // namespace clamber
