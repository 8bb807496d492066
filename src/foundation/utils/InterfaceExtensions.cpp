/*
 * Sets texts, colours, button actions and positions on interface objects, and in several cases
 * shows or hides the object according to what it was given.
 */
#include "foundation/utils/InterfaceExtensions.h"

#include "platform/render/Camera.h"

namespace Utils::Extensions {

void TrySetText(Ref<Text> text, const std::string& obj) {
    if (!text) return;
    text->text = obj;
    // Must follow the assignment, since it decides by the text that the component now holds.
    AutoEnable(text);
}

void TrySetColor(Ref<Graphic> graphic, Color color) {
    if (graphic) graphic->color = color;
}

void TrySetChildrenColor(Ref<SceneObject> Parent, Color color) {
    if (!Parent) return;
    for (const Ref<SceneObject> child : Parent->Children()) TrySetColor(child->Get<Graphic>(), color);
}

void AutoEnable(Ref<Text> text) {
    text->Owner()->SetActive(!text->text.empty());
}

void SetTextDetails(Ref<Text> textComponent, const std::string& text, Color color) {
    textComponent->text = text;
    textComponent->color = color;
}

void SetButtonAction(Ref<Button> button, Callback<> action) {
    // Clearing first keeps repeated calls from stacking actions; an empty action leaves the button
    // with no listener added by code.
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.Add(std::move(action));
}

void SetButtonText(Ref<Button> button, const std::string& text) {
    if (const Ref<Text> label = button->Owner()->GetInChildren<Text>()) label->text = text;
    button->Owner()->SetActive(!text.empty());
}

void SetButtonDetails(Ref<Button> button, const std::string& text, Callback<> action, Color fontColor) {
    if (const Ref<Text> label = button->Owner()->GetInChildren<Text>())
        SetTextDetails(label, text, fontColor);
    // Passed as a copy, not moved, because the next line still tests `action`.
    SetButtonAction(button, action);
    button->Owner()->SetActive(action || !text.empty());
}

void SetPositionInCanvas(Ref<RectTransform> rectTransform, Vec3 worldPosition, Ref<Camera> targetCamera,
                         Ref<RectTransform> rootCanvasRectTransform) {
    const Vec2 viewport = targetCamera->WorldToViewportPoint(worldPosition);
    // The viewport runs from 0 to 1 with its middle at 0.5. On a canvas of 800 by 600, the point
    // (0.75, 0.5) becomes (200, 0) from the centre.
    rectTransform->SetAnchoredPosition((viewport - 0.5f) * rootCanvasRectTransform->Size());
}

}  // namespace Utils::Extensions
