#pragma once

namespace engine {

// Registers the UI components for scene files: RectTransform, Canvas, CanvasGroup, Image, Text, LocalizedText,
// Button, Toggle, BackButton, ScrollRect, RectMask2D, HorizontalLayoutGroup, VerticalLayoutGroup,
// GridLayoutGroup, LayoutElement, ContentSizeFitter, EventTrigger, and the widget gallery's UiGallery.
void RegisterUiTypes();

}  // namespace engine
