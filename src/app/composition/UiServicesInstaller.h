#pragma once

#include <memory>

#include "engine/data/AssetReference.h"
#include "scenes/AScriptableInstaller.h"

namespace clamber {

class IPopupsProvider;
class IUiScreensProvider;
class SkinShopDatabase;
class TutorialDatabase;

// The screens and popups with the scenes that hold them, the services that show them, and the databases the
// screens read (tutorials, the skin shop) with the worn skin. A screen or popup whose scene is left unset is not
// built yet: asking for it logs so and shows nothing (the install warns of every one).
class UiServicesInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
    void Bind(engine::FieldBinder& binder) override;
    void OnLoaded() override;

private:
    // The scene of each screen, in the order the screens provider registers them, then of each popup. Copied into
    // the providers' factories, which may outlive this asset.
    struct Scenes {
        engine::AssetReference _startScreen;
        engine::AssetReference _shopScreen;
        engine::AssetReference _settingsScreen;
        engine::AssetReference _achievementsScreen;
        engine::AssetReference _ourGamesScreen;
        engine::AssetReference _roadmapScreen;
        engine::AssetReference _firstTutorialScreen;
        engine::AssetReference _roadmapSelectionScreen;
        engine::AssetReference _winScreen;
        engine::AssetReference _loseScreen;
        engine::AssetReference _pauseScreen;
        engine::AssetReference _checkPointScreen;
        engine::AssetReference _ingameShopScreen;
        engine::AssetReference _mainGameModeScreen;
        engine::AssetReference _neutralScreen;
        engine::AssetReference _tutorialPopup;
        engine::AssetReference _newSkinPopup;
        engine::AssetReference _buyBoosterPopup;
        engine::AssetReference _dailyRewardPopup;
        engine::AssetReference _winterLevelNotifyPopup;
    };
    static std::shared_ptr<IUiScreensProvider> CreateScreensProvider(const Scenes& scenes);
    static std::shared_ptr<IPopupsProvider> CreatePopupsProvider(const Scenes& scenes);

    Scenes _scenes;
    std::shared_ptr<TutorialDatabase> _tutorialDatabase;
    std::shared_ptr<SkinShopDatabase> _database;
};

}  // namespace clamber
