#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/ALevelObject.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"

namespace engine {
class Collider2D;
class GameObject;
class SceneTemplate;
class Transform;
}  // namespace engine

namespace clamber {

class FlyingEnemy;

// Releases a swarm at the player while the player is inside its zone during a run: one enemy every
// `_spawnRate` seconds, at most `_spawnCount` out at once. Enemies fly home when the player leaves or the run
// ends, and wait in a pool for the next release.
class Hive : public ALevelObject {
public:
    Hive();
    ~Hive() override;

    void SetParts(engine::Collider2D* collider, std::shared_ptr<engine::SceneTemplate> flyingEnemyTemplate,
                  float spawnRate, int32_t spawnCount, engine::Transform* spawnPoint);

    size_t ActiveCount() const { return _activeEnemies.size(); }
    size_t PooledCount() const { return _pooledEnemies.size(); }
    float Cooldown() const { return _cooldown; }
    bool PlayerInZone() const;

    void OnInitialize() override;
    void OnRestart() override;
    void OnGameStart() override;
    void OnGameOver(bool isWin) override;

    void Bind(engine::FieldBinder& binder) override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void OnZoneEnter(engine::Collider2D& other);
    void OnZoneExit(engine::Collider2D& other);
    void SendEveryoneHome();
    FlyingEnemy& Release();
    FlyingEnemy& Create();
    void OnReturned(FlyingEnemy& enemy);
    void Pool(FlyingEnemy& enemy);
    void PlaceAtSpawnPoint(FlyingEnemy& enemy) const;
    static void DropDestroyed(std::vector<engine::Ref<FlyingEnemy>>& list);

    engine::Collider2D* _collider = nullptr;
    std::shared_ptr<engine::SceneTemplate> _flyingEnemyTemplate;
    float _spawnRate = 1.0f;
    int32_t _spawnCount = 1;
    engine::Transform* _spawnPoint = nullptr;

    std::vector<engine::Ref<FlyingEnemy>> _activeEnemies;
    std::vector<engine::Ref<FlyingEnemy>> _pooledEnemies;
    engine::Ref<engine::GameObject> _playerTransform;  // the hunted player's object: its transform is the target
    float _cooldown = 0.0f;
    bool _gameStarted = false;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
