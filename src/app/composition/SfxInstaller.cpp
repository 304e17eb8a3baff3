/*
 * Creates the sound, vibration and music services and registers them as finished instances. Music
 * depends on a scene reference and a track asset, which Bind fills and OnLoaded requires before
 * Install hands them over.
 */
#include "app/composition/SfxInstaller.h"

#include "app/composition/GameContent.h"
#include "app/composition/RequiredField.h"
#include "engine/data/FieldBinder.h"
#include "engine/di/ContainerBuilder.h"
#include "meta/MusicsData.h"
#include "platform/BackgroundMusicService.h"
#include "platform/SoundService.h"
#include "platform/VibrationService.h"

namespace clamber {

void SfxInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterInstance<ISoundService>(std::make_shared<SoundService>());
    builder.RegisterInstance<IVibrationService>(std::make_shared<VibrationService>());
    // Built during Install and not in a factory, so the content catalogue must already be running
    // or GameContent throws here.
    builder.RegisterInstance<IBackgroundMusicService>(
        std::make_shared<BackgroundMusicService>(GameContent("SfxInstaller"), _musicScene, _musicData));
}

void SfxInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_musicScene", _musicScene);
    binder.Field("_musicData", _musicData);
}

void SfxInstaller::OnLoaded() {
    // RequireField takes shared pointers, so the scene reference gets its own check with the same
    // wording.
    if (_musicScene.empty()) {
        throw engine::GameError("SfxInstaller._musicScene: must be set");
    }
    RequireField(_musicData, "SfxInstaller", "_musicData");
}

}  // namespace clamber
