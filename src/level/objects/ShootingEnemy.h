/*
 * Declares a turret that gets its configuration through Bind or SetParts and is driven by the
 * level hooks and FixedUpdate. Sleeping gates the shooting: OnRestart and OnGameOver set it,
 * OnGameStart clears it. Bullets circulate between an idle pool and an in-flight list, and OnShoot
 * tells observers about each shot.
 */
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "common/ALevelObject.h"
#include "common/CombinedLayerMaskContainer.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subject.h"

namespace engine {
class Collider2D;
class SceneTemplate;
class Transform;
}  // namespace engine

namespace clamber {

class Bullet;
class IPlayer;

// A turret: while awake and a player is in its detect area it fires a bullet every `_cooldown` seconds, at
// the first player in the area or along its own fixed direction.
class ShootingEnemy : public ALevelObject {
public:
    // Both are defined in the .cpp, where Bullet, IPlayer and SceneTemplate are complete types;
    // here they are only declared.
    ShootingEnemy();
    ~ShootingEnemy() override;

    // The same values that Bind reads, for setting the turret up from code; the defaults repeat
    // those of the fields below.
    struct Parts {
        engine::Collider2D* detectArea = nullptr;
        std::shared_ptr<engine::SceneTemplate> bulletTemplate;
        engine::Transform* bulletSpawnPoint = nullptr;
        float bulletSpeed = 5.0f;
        float cooldown = 1.0f;
        CombinedLayerMaskContainer layerMask;
        bool useConstantDirection = false;
        // In the turret's local space; read only when useConstantDirection is set.
        glm::vec2 localShootDirection{0.0f};
    };
    void SetParts(Parts parts);

    engine::IObservable<engine::Unit>& OnShoot() { return _onShoot; }
    float CurrentCooldown() const { return _currentCooldown; }
    bool Sleeping() const { return _sleeping; }
    size_t BulletsInFlight() const { return _activeBullets.size(); }
    size_t PooledBullets() const { return _bullets.size(); }

    void OnInitialize() override;
    void OnRestart() override;
    void OnGameStart() override;
    void OnGameOver(bool isWin) override;

    void Bind(engine::FieldBinder& binder) override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Shoot(IPlayer& player);
    Bullet& TakeBullet();
    void Return(Bullet& bullet);
    IPlayer* FirstPlayer();

    engine::Collider2D* _detectArea = nullptr;
    std::shared_ptr<engine::SceneTemplate> _bulletTemplate;
    engine::Transform* _bulletSpawnPoint = nullptr;
    float _bulletSpeed = 5.0f;
    float _cooldown = 1.0f;
    CombinedLayerMaskContainer _layerMask;
    bool _useConstantDirection = false;
    glm::vec2 _localShootDirection{0.0f};

    engine::Subject<> _onShoot;
    bool _sleeping = false;
    // Idle, deactivated bullets; one taken for a shot moves to _activeBullets.
    std::vector<engine::Ref<Bullet>> _bullets;
    std::vector<engine::Ref<Bullet>> _activeBullets;
    std::vector<engine::Ref<IPlayer>> _players;
    // Seconds left before the next shot; starting at zero lets the first one go without a wait.
    float _currentCooldown = 0.0f;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
