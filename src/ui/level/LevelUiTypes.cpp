/*
 * Enters the level's interface components and two data assets into the current type registry. For
 * a component, As lists the bases and interfaces it goes by, and NeedsField the fields it can't do
 * without. Those names are plain strings that must equal the ones used in the Bind methods, so the
 * compiler won't notice when a field is renamed in one place only.
 */
#include "ui/level/LevelUiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "ui/level/AnimatedMoneyIndicator.h"
#include "ui/level/BoosterCard.h"
#include "ui/level/BoosterUIAnimation.h"
#include "ui/level/BoostersUI.h"
#include "ui/level/BuyBoosterPopup.h"
#include "ui/level/CheckPointScreen.h"
#include "ui/level/FirstTutorialScreen.h"
#include "ui/level/IngameShopScreen.h"
#include "ui/level/LevelScreenPreview.h"
#include "ui/level/LoseScreen.h"
#include "ui/level/MainGameModeScreen.h"
#include "ui/level/NewSkinPopup.h"
#include "ui/level/PauseScreen.h"
#include "ui/level/PreviewServicesInstaller.h"
#include "ui/level/StandaloneHudInstaller.h"
#include "ui/level/TutorialPopup.h"
#include "ui/level/UIStarsAnimation.h"
#include "ui/level/WinScreen.h"
// Complete service types: registering a component with a Construct instantiates its injection.
#include "common/IGameScenesProvider.h"
#include "common/IPaymentService.h"
#include "platform/IAdvertisementService.h"
#include "ui/framework/IPopupMessageService.h"
#include "ui/framework/IPopupService.h"

namespace clamber {

// Registrations go to whichever registry is current at the call, so the intended one must be in
// place first, and scenes that use these types should be loaded afterwards.
void RegisterLevelUiTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    registry.RegisterComponent<BoosterUIAnimation>().NeedsField("_image");
    registry.RegisterComponent<BoostersUI>()
        .NeedsField("_X2Coins")
        .NeedsField("_magnet")
        .NeedsField("_X3Jump")
        .NeedsField("_shield");
    // Besides its own screen interface, the HUD is listed as an IGameModeScreen, through which its
    // back button can be used without knowing about coins, time or boosters.
    registry.RegisterComponent<MainGameModeScreen>()
        .As<ABaseScreen, IUiScreen, IMainGameModeScreen, IGameModeScreen>()
        .NeedsField("_animatedUiPanel")
        .NeedsField("_backButton")
        .NeedsField("_shopButton")
        .NeedsField("_timeContainer")
        .NeedsField("_timeText")
        .NeedsField("_moneyDisplay")
        .NeedsField("_boostersUI");
    // Both price panels are needed although a card shows one kind of price: the shop makes its
    // cards from one template and picks SetAdPrice or SetPrice for each entry.
    registry.RegisterComponent<BoosterCard>()
        .NeedsField("_moneyPricePanel")
        .NeedsField("_adPricePanel")
        .NeedsField("_moneyText")
        .NeedsField("_buyButton")
        .NeedsField("_buyButtonIcon")
        .NeedsField("_image");
    // Popups spell the panel field "_animatedUIPanel", while screens spell it "_animatedUiPanel".
    // The two are different names, so copying a line from one kind to the other breaks the match.
    registry.RegisterComponent<BuyBoosterPopup>()
        .As<ABasePopup, IPopup, IBuyBoosterPopup>()
        .NeedsField("_canvas")
        .NeedsField("_animatedUIPanel")
        .NeedsField("_backgroundBackButton")
        .NeedsField("_backButton")
        .NeedsField("_boosterCard");
    registry.RegisterComponent<AnimatedMoneyIndicator>().As<IAnimatedMoneyIndicator>().NeedsField("_moneyText");
    registry.RegisterComponent<UIStarsAnimation>().NeedsField("_timeIcon");
    // LevelScreenPreview looks for IWinScreen on its screen object, as it does for the lose, pause
    // and offer interfaces, so these belong in the As lists.
    registry.RegisterComponent<WinScreen>()
        .As<ABaseScreen, IUiScreen, IWinScreen>()
        .NeedsField("_animatedUiPanel")
        .NeedsField("_continueButton")
        .NeedsField("_restartButton")
        .NeedsField("_playerTimeContainer")
        .NeedsField("_playerTime")
        .NeedsField("_threeStarsTime")
        .NeedsField("_twoStarsTime")
        .NeedsField("_levelIndicator")
        .NeedsField("_rewardDisplayView")
        .NeedsField("_bonusRewardDisplayView")
        .NeedsField("_animatedMoneyIndicator")
        .NeedsField("_uiStarsAnimation");
    // The checkpoint button is needed even for a level without a checkpoint, because
    // SetCheckPointState reaches through it to hide it. The pause screen needs its own for the
    // same reason.
    registry.RegisterComponent<LoseScreen>()
        .As<ABaseScreen, IUiScreen, ILoseScreen>()
        .NeedsField("_animatedUiPanel")
        .NeedsField("_restartButton")
        .NeedsField("_checkPointButton");
    registry.RegisterComponent<PauseScreen>()
        .As<ABaseScreen, IUiScreen, IPauseScreen>()
        .NeedsField("_animatedUiPanel")
        .NeedsField("_backButton")
        .NeedsField("_continueButton")
        .NeedsField("_restartButton")
        .NeedsField("_checkPointButton");
    registry.RegisterComponent<CheckPointScreen>()
        .As<ABaseScreen, IUiScreen, ICheckPointScreen>()
        .NeedsField("_animatedUiPanel")
        .NeedsField("_continueButton")
        .NeedsField("_saveButton")
        .NeedsField("_adImage")
        .NeedsField("_priceImage")
        .NeedsField("_priceText");
    // "_shopEntries" is bound by the screen but not demanded here. An empty list simply builds no
    // cards, whereas the template and the close button are used without a null test.
    registry.RegisterComponent<IngameShopScreen>()
        .As<ABaseScreen, IUiScreen, IIngameShopScreen>()
        .NeedsField("_animatedUiPanel")
        .NeedsField("_cardTemplate")
        .NeedsField("_closeButton")
        .NeedsField("_productsContainer");
    registry.RegisterComponent<TutorialPopup>()
        .As<ABasePopup, IPopup, ITutorialPopup>()
        .NeedsField("_canvas")
        .NeedsField("_animatedUIPanel")
        .NeedsField("_tutorialImage")
        .NeedsField("_tutorialText")
        .NeedsField("_nextButton")
        .NeedsField("_backgroundTouchArea");
    registry.RegisterComponent<NewSkinPopup>()
        .As<ABasePopup, IPopup, INewSkinPopup>()
        .NeedsField("_canvas")
        .NeedsField("_animatedUIPanel")
        .NeedsField("_goToShopButton");
    registry.RegisterComponent<FirstTutorialScreen>()
        .As<ABaseScreen, IUiScreen, IFirstTutorialScreen>()
        .NeedsField("_animatedUiPanel")
        .NeedsField("_closeButton")
        .NeedsField("_startButton");
    // Only the target screen is demanded, as the sample numbers have defaults in the class.
    registry.RegisterComponent<LevelScreenPreview>().NeedsField("_screen");
    // The two installers are registered as data assets, not as components, so they have no As or
    // NeedsField list here.
    registry.RegisterDataAsset<StandaloneHudInstaller>();
    registry.RegisterDataAsset<PreviewServicesInstaller>();
}

}  // namespace clamber
