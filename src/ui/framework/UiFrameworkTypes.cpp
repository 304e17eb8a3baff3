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
#include "ui/framework/FadeUIAnimation.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/PopupMessageView.h"
#include "ui/framework/ScaleUIAnimation.h"
#include "ui/framework/ScalingSpawnAnimation.h"

namespace clamber {

void RegisterUiFrameworkTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.RegisterComponent<AnimatedUIPanel>("AnimatedUIPanel");
    registry.RegisterComponent<LoadingScreen>("LoadingScreen");
    registry.RegisterComponent<PopupMessageView>("PopupMessageView");
    registry.RegisterComponent<ButtonAlphaTestSetup>("ButtonAlphaTestSetup");
    registry.RegisterComponent<CanvasSortOrderSetup>("CanvasSortOrderSetup");
    registry.RegisterComponent<CanvasForegroundBackgroundController>("CanvasForegroundBackgroundController");
    registry.RegisterComponent<CustomContentSizeFitter>("CustomContentSizeFitter");
    registry.RegisterComponent<EventSystemEnabler>("EventSystemEnabler");
    registry.RegisterComponent<ScalingSpawnAnimation>("ScalingSpawnAnimation");
    registry.RegisterDataAsset<CanvasSortOrderParams>("CanvasSortOrderParams");
    registry.RegisterDataAsset<CanvasForegroundBackgroundSettings>("CanvasForegroundBackgroundSettings");
    registry.RegisterDataAsset<FadeUIAnimation>("FadeUIAnimation");
    registry.RegisterDataAsset<ScaleUIAnimation>("ScaleUIAnimation");
}

}  // namespace clamber
