/*
 * Runs a turret with a bullet pool. The detect area's enter and exit reports maintain the player
 * list, and FixedUpdate shoots at the first player once the cooldown has run out. A bullet goes
 * from the idle pool to the in-flight list, and back when it reports a hit or the level restarts.
 * OnInitialize has to come first, as it checks the parts and makes the area subscriptions. The
 * lists hold Refs, which are tested or pruned before use because their objects can disappear in
 * the meantime.
 */
#include "level/objects/ShootingEnemy.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "common/IPlayer.h"
#include "common/MathHelp.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneTemplate.h"
#include "engine/physics/Collider2D.h"
#include "level/objects/Bullet.h"
#include "meta/ListHelper.h"

namespace clamber {

namespace {
// Shared by all turrets; unlike speed and cooldown, these two are not bound from the level data.
constexpr float kBulletDamage = 1.0f;
constexpr float kBulletLifetime = 5.0f;  // seconds
}  // namespace

ShootingEnemy::ShootingEnemy() = default;
ShootingEnemy::~ShootingEnemy() = default;

void ShootingEnemy::Bind(engine::FieldBinder& binder) {
    binder.Field("_detectArea", _detectArea);
    binder.Field("_bulletTemplate", _bulletTemplate);
    binder.Field("_bulletSpawnPoint", _bulletSpawnPoint);
    binder.Field("_bulletSpeed", _bulletSpeed);
    binder.Field("_cooldown", _cooldown);
    binder.Field("_layerMask", _layerMask);
    binder.Field("_useConstantDirection", _useConstantDirection);
    binder.Field("_localShootDirection", _localShootDirection);
}

void ShootingEnemy::SetParts(Parts parts) {
    _detectArea = parts.detectArea;
    _bulletTemplate = std::move(parts.bulletTemplate);
    _bulletSpawnPoint = parts.bulletSpawnPoint;
    _bulletSpeed = parts.bulletSpeed;
    _cooldown = parts.cooldown;
    _layerMask = std::move(parts.layerMask);
    _useConstantDirection = parts.useConstantDirection;
    _localShootDirection = parts.localShootDirection;
}

void ShootingEnemy::OnInitialize() {
    // Checked once here, so that FixedUpdate and the methods it calls can dereference these parts
    // without testing them.
    if (_detectArea == nullptr || _bulletTemplate == nullptr || _bulletSpawnPoint == nullptr) {
        throw engine::GameError("ShootingEnemy " + gameObject().name() +
                                " misses its detect area, bullet template or bullet spawn point");
    }
    _bullets.clear();
    _activeBullets.clear();
    _players.clear();
    // Dropped before subscribing again; otherwise a second initialisation would list each entering
    // player twice.
    _subscriptions.Clear();
    _subscriptions.Add(_detectArea->OnTriggerEnter().Subscribe([this](engine::Collider2D* const& other) {
        if (other == nullptr) {
            return;
        }
        if (auto* player = other->gameObject().GetComponent<IPlayer>()) {
            // One entry per enter report: a player object with two colliders in the area is listed
            // twice. An exit removes a single entry, so the player counts as present until both
            // colliders have left.
            _players.emplace_back(player);
        }
    }));
    _subscriptions.Add(_detectArea->OnTriggerExit().Subscribe([this](engine::Collider2D* const& other) {
        if (other == nullptr) {
            return;
        }
        if (auto* player = other->gameObject().GetComponent<IPlayer>()) {
            auto found = std::find_if(_players.begin(), _players.end(),
                                      [&](const engine::Ref<IPlayer>& item) { return item.get() == player; });
            if (found != _players.end()) {
                _players.erase(found);
            }
        }
    }));
}

void ShootingEnemy::OnGameStart() {
    _sleeping = false;
}

// Stops new shots only; bullets in flight are recalled by OnRestart.
void ShootingEnemy::OnGameOver(bool isWin) {
    (void)isWin;
    _sleeping = true;
}

void ShootingEnemy::OnRestart() {
    _sleeping = true;
    // Return erases the bullet from _activeBullets, which is what shortens the list; a dead Ref is
    // popped directly. Either way each pass removes an entry, so the loop ends.
    while (!_activeBullets.empty()) {
        engine::Ref<Bullet> bullet = _activeBullets.back();
        if (bullet) {
            Return(*bullet);
        } else {
            _activeBullets.pop_back();
        }
    }
}

// Prunes dead Refs first, so a player destroyed inside the area without an exit report is not
// targeted. The list keeps the order of entry, so the earliest one still present comes first.
IPlayer* ShootingEnemy::FirstPlayer() {
    std::erase_if(_players, [](const engine::Ref<IPlayer>& player) { return !player; });
    return _players.empty() ? nullptr : _players.front().get();
}

void ShootingEnemy::FixedUpdate() {
    if (_sleeping) {
        return;
    }
    IPlayer* player = FirstPlayer();
    if (player == nullptr) {
        return;
    }
    // The cooldown runs down only while the turret is awake and has a player, and the step that
    // brings it to zero does not shoot. With a cooldown of 1 and a 0.25 s step, four steps count
    // down and the fifth fires, 1.25 s after the last shot.
    if (_currentCooldown > 0.0f) {
        _currentCooldown -= engine::Time::fixedDeltaTime();
        return;
    }
    Shoot(*player);
    _currentCooldown = _cooldown;
}

void ShootingEnemy::Shoot(IPlayer& player) {
    Bullet& bullet = TakeBullet();
    _activeBullets.emplace_back(&bullet);
    const glm::vec3 from = _bulletSpawnPoint->position();
    glm::vec2 direction;
    if (_useConstantDirection) {
        // The w of 0 leaves the turret's position out, so the direction only follows its rotation
        // and scale: on an unscaled turret turned by 90 degrees, (1, 0) becomes (0, 1).
        direction = glm::vec2(transform().localToWorldMatrix() * glm::vec4(_localShootDirection, 0.0f, 0.0f));
    } else {
        direction = glm::vec2(player.PlayerTransform().position() - from);
    }
    bullet.transform().SetRotation(transform().rotation());
    bullet.Setup(glm::vec2(from), MathHelp::Normalized(direction), _bulletSpeed, kBulletDamage, kBulletLifetime,
                 _layerMask.Mask());
    // Announced last, when the bullet is set up and already counted in BulletsInFlight.
    _onShoot.OnNext(engine::Unit{});
}

// Reuses the bullet returned last, or instantiates a new one under the turret when none is idle.
// The pool has no upper limit.
Bullet& ShootingEnemy::TakeBullet() {
    std::erase_if(_bullets, [](const engine::Ref<Bullet>& bullet) { return !bullet; });
    if (!_bullets.empty()) {
        Bullet& pooled = *ListHelper::GetAndRemoveLast(_bullets);
        pooled.gameObject().SetActive(true);
        return pooled;
    }
    engine::GameObject& copy = engine::Instantiate(*_bulletTemplate, &transform());
    auto* bullet = copy.GetComponent<Bullet>();
    if (bullet == nullptr) {
        throw engine::GameError("ShootingEnemy " + gameObject().name() + ": template " + _bulletTemplate->file() +
                                " has no Bullet on its root");
    }
    engine::Ref<Bullet> ref(bullet);
    // Subscribed once per copy, not per shot: a pooled bullet keeps this subscription, so the
    // reuse path above must not add another. Capturing a Ref lets the handler notice that the
    // bullet is gone.
    _subscriptions.Add(bullet->OnHit().Subscribe([this, ref](const engine::Unit&) {
        if (ref) {
            Return(*ref);
        }
    }));
    return *bullet;
}

void ShootingEnemy::Return(Bullet& bullet) {
    std::erase_if(_activeBullets, [&](const engine::Ref<Bullet>& item) { return item.get() == &bullet; });
    // Keeps a bullet returned twice from entering the pool twice, which would hand it to two shots
    // at once.
    if (std::none_of(_bullets.begin(), _bullets.end(),
                     [&](const engine::Ref<Bullet>& item) { return item.get() == &bullet; })) {
        _bullets.emplace_back(&bullet);
    }
    bullet.gameObject().SetActive(false);
}

void ShootingEnemy::OnDestroy() {
    // The handlers use this component, so they have to go before it does.
    _subscriptions.Clear();
}

}  // namespace clamber
