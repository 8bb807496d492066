#pragma once

#include "platform/core/SceneObject.h"

/// Fades, disables or lets the pointer through everything at and below its object.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Shown and usable, or neither.
    void SetShown(bool shown) {
        alpha = shown ? 1 : 0;
        interactable = blocksRaycasts = shown;
    }
};
