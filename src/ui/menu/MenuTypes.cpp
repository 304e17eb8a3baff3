/*
 * Registers the menu's component types with the current type registry and lists the fields that
 * each one needs. The names are plain strings that have to match those given to the binder in the
 * type's Bind, or in its base class's Bind, so renaming a field means changing both places. A
 * bound field that is not listed here is optional, and the component's code must cope without it.
 */
#include "ui/menu/MenuTypes.h"

#include "engine/data/TypeRegistry.h"
// Registering a type with a Construct needs the complete types of its services.
#include "common/IPaymentService.h"
#include "meta/IAchievementsService.h"
#include "meta/IContentUnlockManager.h"
#include "meta/IDailyRewardService.h"
#include "meta/ILevelsStatusService.h"
#include "meta/IPlayerSkinService.h"
#include "meta/ITutorialCompletionService.h"
#include "meta/IWinterLevelNotifyService.h"
#include "platform/ISettingsService.h"
#include "platform/IVibrationService.h"
#include "ui/framework/IPopupMessageService.h"
#include "ui/menu/AchievementDisplayView.h"
#include "ui/menu/AchievementsScreen.h"
#include "ui/menu/AgeOption.h"
#include "ui/menu/CardProduct.h"
#include "ui/menu/ChestDailyRewardView.h"
#include "ui/menu/CustomizationRoomInstaller.h"
#include "ui/menu/DailyRewardPopup.h"
#include "ui/menu/LevelCardButton.h"
#include "ui/menu/MenuRoomLoader.h"
#include "ui/menu/NeutralScreen.h"
#include "ui/menu/NeutralScreenManager.h"
#include "ui/menu/OurGameIconTemplate.h"
#include "ui/menu/OurGamesScreen.h"
#include "ui/menu/RoadmapPageKeys.h"
#include "ui/menu/RoadmapPagesView.h"
#include "ui/menu/RoadmapScreen.h"
#include "ui/menu/RoadmapSelectionScreen.h"
#include "ui/menu/RoomCameraFit.h"
#include "ui/menu/SettingsScreen.h"
#include "ui/menu/SettingsView.h"
#include "ui/menu/ShopScreen.h"
#include "ui/menu/SnapScrolling.h"
#include "ui/menu/StartScreen.h"
#include "ui/menu/WheelKeys.h"
#include "ui/menu/WinterLevelsNotifyPopup.h"

namespace clamber {

void RegisterMenuTypes() {
    auto& registry = engine::TypeRegistry::Current();
    // The name of the panel field shared by the screens. The popups below spell theirs
    // `_animatedUIPanel`, with a capital I, so this constant cannot stand in for it.
    const char* screen = "_animatedUiPanel";
    registry.RegisterComponent<StartScreen>()
        .NeedsField(screen)
        .NeedsField("_startButton")
        .NeedsField("_settingsButton")
        .NeedsField("_shopButton")
        .NeedsField("_achievementsButton")
        .NeedsField("_ourGamesButton")
        .NeedsField("_levelsButton")
        .NeedsField("_dailyRewardButton");
    // Needs nothing: the view checks its chest objects and its timer for null before use, and its
    // interval starts at 1.
    registry.RegisterComponent<ChestDailyRewardView>();
    registry.RegisterComponent<RoadmapSelectionScreen>()
        .NeedsField(screen)
        .NeedsField("_backButton")
        .NeedsField("_jungleButton")
        .NeedsField("_snowButton");
    registry.RegisterComponent<RoadmapScreen>()
        .NeedsField(screen)
        .NeedsField("_backButton")
        .NeedsField("_levelCardTemplate")
        .NeedsField("_buttonsContainer")
        .NeedsField("_roadmapPagesView");
    // Only the button and the level text are used without a null check. The state, star and next
    // marks can be left out of a card.
    registry.RegisterComponent<LevelCardButton>().NeedsField("_button").NeedsField("_levelText");
    registry.RegisterComponent<RoadmapPagesView>().NeedsField("_leftArrowButton").NeedsField("_rightArrowButton");
    // The back button's field is `_back` on this screen, unlike the `_backButton` of the other
    // screens that list one.
    registry.RegisterComponent<ShopScreen>()
        .NeedsField(screen)
        .NeedsField("_back")
        .NeedsField("_container")
        .NeedsField("_cardProduct")
        .NeedsField("_buyButtonBuyState")
        .NeedsField("_buyButtonPutOnState")
        .NeedsField("_buyButtonPutOffState");
    // The card also declares `_selected`, `_unselected`, `_clicked`, `_notClicked` and
    // `_donatePrice`; they are not listed, so a card may lack them.
    registry.RegisterComponent<CardProduct>()
        .NeedsField("_button")
        .NeedsField("_image")
        .NeedsField("_skinFillImage")
        .NeedsField("_slider")
        .NeedsField("_starsIndicator")
        .NeedsField("_moneyPriceText");
    // DailyRewardPopup::Bind names only the last four fields and leaves `_canvas` and
    // `_animatedUIPanel` to ABasePopup::Bind. The four are used without null checks when the popup
    // is initialized and shown.
    registry.RegisterComponent<DailyRewardPopup>()
        .NeedsField("_canvas")
        .NeedsField("_animatedUIPanel")
        .NeedsField("_continueButton")
        .NeedsField("_message")
        .NeedsField("_buttonText")
        .NeedsField("_rewardButton");
    // Needs the same two base popup fields as the daily reward popup, plus its own two buttons.
    registry.RegisterComponent<WinterLevelsNotifyPopup>()
        .NeedsField("_canvas")
        .NeedsField("_animatedUIPanel")
        .NeedsField("_closeButton")
        .NeedsField("_winterRoadmapButton");
    registry.RegisterComponent<AchievementsScreen>()
        .NeedsField(screen)
        .NeedsField("_achievementDisplayView")
        .NeedsField("_backButton")
        .NeedsField("_achievementsContainer");
    registry.RegisterComponent<AchievementDisplayView>()
        .NeedsField("_progressText")
        .NeedsField("_name")
        .NeedsField("_icon")
        .NeedsField("_iconCurtain");
    registry.RegisterComponent<SettingsScreen>()
        .NeedsField(screen)
        .NeedsField("_soundToggle")
        .NeedsField("_vibrationToggle")
        .NeedsField("_backButton")
        .NeedsField("_languageButton");
    registry.RegisterComponent<SettingsView>()
        .NeedsField("_soundOn")
        .NeedsField("_soundOff")
        .NeedsField("_soundsText")
        .NeedsField("_vibrationOn")
        .NeedsField("_vibrationOff")
        .NeedsField("_vibrationText");
    // OurGamesScreen::Show dereferences the template and the database directly and builds the
    // icons under the container, so a scene without them could not show the list.
    registry.RegisterComponent<OurGamesScreen>()
        .NeedsField(screen)
        .NeedsField("_backButton")
        .NeedsField("_ourGameIconTemplate")
        .NeedsField("_iconsContainer")
        .NeedsField("_ourGamesDatabase");
    // Awake subscribes to the button, and Init writes the picture and the name, all without null
    // checks.
    registry.RegisterComponent<OurGameIconTemplate>().NeedsField("_button").NeedsField("_icon").NeedsField("_nameGame");
    registry.RegisterComponent<NeutralScreen>().NeedsField(screen).NeedsField("_neutralScreenManager");
    // `_neutralScreenParent` is bound as well but stays optional, as the manager's methods do not
    // use it.
    registry.RegisterComponent<NeutralScreenManager>().NeedsField("_snapScrollingAge").NeedsField("_applyButton");
    registry.RegisterComponent<SnapScrolling>()
        .NeedsField("_firstOptionTemplate")
        .NeedsField("_ageOptionTemplate")
        .NeedsField("_lastOptionTemplate")
        .NeedsField("_scrollRect");
    // The field is `_pagesView` here, while RoadmapScreen calls its own `_roadmapPagesView`.
    registry.RegisterComponent<RoadmapPageKeys>().NeedsField("_pagesView");
    registry.RegisterComponent<WheelKeys>().NeedsField("_wheel");
    registry.RegisterComponent<AgeOption>();
    // `_room` is not listed because the loader has a default scene name for it. The installer's
    // field of the same name below is an object with no default, so there it is needed.
    registry.RegisterComponent<MenuRoomLoader>();
    registry.RegisterComponent<RoomCameraFit>().NeedsField("_camera");
    // Registered under its base type too, so that it can be handled as a SceneInstaller.
    registry.RegisterComponent<CustomizationRoomInstaller>().As<SceneInstaller>().NeedsField("_room");
}

}  // namespace clamber
