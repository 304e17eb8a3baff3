/*
 * Enters the UI component types into the current TypeRegistry, one call per type. Where As
 * follows, it names the base classes or interfaces that the component is also registered under, so
 * a new component needs both its own line and those of its bases that others refer to.
 */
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
#include "engine/ui/ScrollKeys.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGallery.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiTypes() {
    auto& registry = TypeRegistry::Current();
    registry.RegisterComponent<RectTransform>();
    registry.RegisterComponent<Canvas>();
    registry.RegisterComponent<CanvasGroup>().As<IHasAlpha>();
    // The class is UiImage but its registered name is given explicitly as "Image"; changing that
    // string changes the name scene files have to use.
    registry.RegisterComponent<UiImage>("Image").As<Graphic, IHasAlpha>();
    registry.RegisterComponent<Text>().As<Graphic, IHasAlpha>();
    registry.RegisterComponent<LocalizedText>();
    // Selectable is a component in its own right as well as the base named for Button and Toggle,
    // whereas Graphic and LayoutGroup appear here only as bases.
    registry.RegisterComponent<Selectable>();
    registry.RegisterComponent<Button>().As<Selectable>();
    registry.RegisterComponent<Toggle>().As<Selectable, IToggle>();
    registry.RegisterComponent<BackButton>().As<IBackHandler>();
    registry.RegisterComponent<ScrollRect>();
    registry.RegisterComponent<ScrollKeys>();
    registry.RegisterComponent<RectMask2D>();
    registry.RegisterComponent<HorizontalLayoutGroup>().As<LayoutGroup>();
    registry.RegisterComponent<VerticalLayoutGroup>().As<LayoutGroup>();
    registry.RegisterComponent<GridLayoutGroup>().As<LayoutGroup>();
    registry.RegisterComponent<LayoutElement>();
    registry.RegisterComponent<ContentSizeFitter>();
    registry.RegisterComponent<EventTrigger>();
    registry.RegisterComponent<UiGallery>();
}

}  // namespace engine
