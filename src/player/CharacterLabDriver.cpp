/*
 * Start checks the bound references, builds the container, injects the scene, prepares the level
 * objects and ends with Restart; a missing reference stops it early and leaves the driver idle.
 * After that `_running` and `_restartAt` steer everything: a touch starts a run only when neither
 * is set, a death sets the restart time, and Update restarts once that time has come.
 */
#include "player/CharacterLabDriver.h"

#include "common/ALevelObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneInjection.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/DataFolder.h"
#include "level/camera/LevelCamera.h"
#include "level/services/LevelServicesInstaller.h"
#include "meta/BinarySerializer.h"
#include "meta/PlayerSkinService.h"
#include "meta/SkinShopDatabase.h"
#include "player/Player.h"
#include "player/TouchPanel.h"

namespace clamber {

CharacterLabDriver::CharacterLabDriver() = default;
// Defined here because the header only forward-declares engine::Container, and unique_ptr needs
// the complete type to delete it.
CharacterLabDriver::~CharacterLabDriver() = default;

void CharacterLabDriver::Bind(engine::FieldBinder& binder) {
    binder.Field("_player", _player);
    binder.Field("_touchPanel", _touchPanel);
    binder.Field("_levelCamera", _levelCamera);
    binder.Field("_skins", _skins);
    binder.Field("_restartDelay", _restartDelay);
}

void CharacterLabDriver::Start() {
    if (_player == nullptr || _touchPanel == nullptr || _levelCamera == nullptr || _skins == nullptr) {
        engine::Log::Error("CharacterLabDriver {} misses its player, touch panel, camera or skins",
                           gameObject().name());
        return;
    }
    BuildScope();
    for (engine::GameObject* root : gameObject().scene().rootObjects()) {
        engine::InjectGameObject(*_scope, *root);
    }
    auto objects = gameObject().scene().FindObjectsOfType<ALevelObject>(true);
    for (ALevelObject* object : objects) {
        object->OnInitialize();
        // Has to precede the first Restart, which puts the player back at the position saved here.
        object->SaveInitialState();
    }
    _levelCamera->FollowTarget(&_player->transform(), true);
    // With the default delay, a death at 10.0 restarts in the first Update at or after 11.5.
    _subscriptions.Add(_player->OnDead().Subscribe(
        [this](const engine::Unit&) { _restartAt = engine::Time::unscaledTime() + _restartDelay; }));
    _subscriptions.Add(_touchPanel->OnTouchDown().Subscribe([this](const engine::Unit&) { OnTouch(); }));
    Restart();
}

void CharacterLabDriver::BuildScope() {
    engine::ContainerBuilder builder;
    InstallLevelServices(builder);
    builder.RegisterComponent<TouchPanel>(_touchPanel);
    builder.RegisterComponent<LevelCamera>(_levelCamera);
    builder.RegisterInstance<BinarySerializer>(std::make_shared<BinarySerializer>(engine::DataFolder::Path()));
    builder.RegisterInstance<SkinShopDatabase>(_skins);
    builder.Register<PlayerSkinService>(engine::Lifetime::Singleton).As<IPlayerSkinService>();
    _scope = builder.Build();
}

void CharacterLabDriver::Restart() {
    _restartAt = -1;
    _running = false;
    // Looked up afresh on each restart, so no object pointers are kept between runs.
    for (ALevelObject* object : gameObject().scene().FindObjectsOfType<ALevelObject>(true)) {
        object->OnRestart();
    }
}

void CharacterLabDriver::OnTouch() {
    // `_running` stays true after a death until Restart clears it, so touches can't start a second
    // run meanwhile.
    if (_running || _restartAt >= 0) {
        return;
    }
    _running = true;
    for (ALevelObject* object : gameObject().scene().FindObjectsOfType<ALevelObject>(true)) {
        object->OnGameStart();
    }
}

void CharacterLabDriver::Update() {
    if (_restartAt >= 0 && engine::Time::unscaledTime() >= _restartAt) {
        Restart();
    }
}

void CharacterLabDriver::OnDestroy() {
    _subscriptions.Dispose();
    _scope.reset();
}

}  // namespace clamber
