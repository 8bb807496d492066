#pragma once

#include "platform/interface/RectTransform.h"
#include "platform/interface/controls/Button.h"
#include "platform/interface/graphics/Text.h"

/// Setters for texts and buttons. Those that begin with `Try` pass over a none.
namespace Utils::Extensions {

/// An empty text hides the object, and any other shows it.
void TrySetText(Ref<Text> text, const std::string& obj);
void TrySetColor(Ref<Graphic> graphic, Color color);
/// Direct children only.
void TrySetChildrenColor(Ref<SceneObject> Parent, Color color);
/// Shows the object exactly when the text is not empty.
void AutoEnable(Ref<Text> text);
void SetTextDetails(Ref<Text> textComponent, const std::string& text, Color color);

/// In place of every listener that code has added.
void SetButtonAction(Ref<Button> button, Callback<> action);
/// An empty text hides the button.
void SetButtonText(Ref<Button> button, const std::string& text);
/// The button is hidden if it has neither text nor action.
void SetButtonDetails(Ref<Button> button, const std::string& text, Callback<> action, Color fontColor);

/// Puts a rectangle that is anchored at the canvas's centre over a point of the world.
void SetPositionInCanvas(Ref<RectTransform> rectTransform, Vec3 worldPosition, Ref<Camera> targetCamera,
                         Ref<RectTransform> rootCanvasRectTransform);

}  // namespace Utils::Extensions
