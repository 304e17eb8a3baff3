#include "engine/ui/UiTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGallery.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.RegisterComponent<RectTransform>("RectTransform");
    registry.RegisterComponent<Canvas>("Canvas");
    registry.RegisterComponent<CanvasGroup>("CanvasGroup", {"IHasAlpha"});
    registry.RegisterComponent<UiImage>("Image", {"Graphic", "IHasAlpha"});
    registry.RegisterComponent<Text>("Text", {"Graphic", "IHasAlpha"});
    registry.RegisterComponent<LocalizedText>("LocalizedText");
    registry.RegisterComponent<Button>("Button", {"Selectable"});
    registry.RegisterComponent<Toggle>("Toggle", {"Selectable", "IToggle"});
    registry.RegisterComponent<BackButton>("BackButton", {"IBackHandler"});
    registry.RegisterComponent<ScrollRect>("ScrollRect");
    registry.RegisterComponent<RectMask2D>("RectMask2D");
    registry.RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup", {"LayoutGroup"});
    registry.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup", {"LayoutGroup"});
    registry.RegisterComponent<GridLayoutGroup>("GridLayoutGroup", {"LayoutGroup"});
    registry.RegisterComponent<LayoutElement>("LayoutElement");
    registry.RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
    registry.RegisterComponent<EventTrigger>("EventTrigger");
    registry.RegisterComponent<UiGallery>("UiGallery");
}

}  // namespace engine
