/*
 * Registers the UI framework's components and data assets with the current type registry.
 * Components sit on game objects, while data assets hold settings or animations kept apart from
 * them. A new type of either kind needs its include above and its own line in the function below;
 * the level UI's components are not registered here.
 */
#include "ui/framework/UiFrameworkTypes.h"

#include "engine/data/TypeRegistry.h"
#include "ui/framework/AnimatedUIPanel.h"
#include "ui/framework/ButtonAlphaTestSetup.h"
#include "ui/framework/CanvasForegroundBackgroundController.h"
#include "ui/framework/CanvasForegroundBackgroundSettings.h"
#include "ui/framework/CanvasSortOrderParams.h"
#include "ui/framework/CanvasSortOrderSetup.h"
#include "ui/framework/CustomContentSizeFitter.h"
#include "ui/framework/EventSystemEnabler.h"
#include "ui/framework/FPSSetup.h"
#include "ui/framework/FadeUIAnimation.h"
#include "ui/framework/HueShiftMaterial.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/MoneyDisplayView.h"
#include "ui/framework/MoneyDisplayWidget.h"
#include "ui/framework/PopupMessagePreview.h"
#include "ui/framework/PopupMessageView.h"
#include "ui/framework/RewardDisplayView.h"
#include "ui/framework/ScaleUIAnimation.h"
#include "ui/framework/ScalingSpawnAnimation.h"
// Complete service types: registering a component with a Construct instantiates its injection.
#include "common/IPaymentService.h"

namespace clamber {

void RegisterUiFrameworkTypes() {
    // The registrations go to whichever registry is current at the time of the call.
    auto& registry = engine::TypeRegistry::Current();
    registry.RegisterComponent<AnimatedUIPanel>();
    registry.RegisterComponent<LoadingScreen>();
    registry.RegisterComponent<PopupMessageView>();
    registry.RegisterComponent<PopupMessagePreview>();
    registry.RegisterComponent<MoneyDisplayView>().NeedsField("_coinsText");
    registry.RegisterComponent<MoneyDisplayWidget>().NeedsField("_moneyDisplayView");
    // The name must match the one RewardDisplayView::Bind uses. Its Refresh writes to this text
    // without a null check, so the view can't work without it.
    registry.RegisterComponent<RewardDisplayView>().NeedsField("_moneyText");
    registry.RegisterComponent<ButtonAlphaTestSetup>();
    registry.RegisterComponent<CanvasSortOrderSetup>();
    registry.RegisterComponent<CanvasForegroundBackgroundController>();
    registry.RegisterComponent<CustomContentSizeFitter>();
    registry.RegisterComponent<EventSystemEnabler>();
    registry.RegisterComponent<FPSSetup>();
    registry.RegisterComponent<HueShiftMaterial>();
    registry.RegisterComponent<ScalingSpawnAnimation>();
    registry.RegisterDataAsset<CanvasSortOrderParams>();
    registry.RegisterDataAsset<CanvasForegroundBackgroundSettings>();
    registry.RegisterDataAsset<FadeUIAnimation>();
    // The concrete animation is registered, not its base ScriptableUIAnimation, which is abstract
    // and can't be created.
    registry.RegisterDataAsset<ScaleUIAnimation>();
}

}  // namespace clamber
