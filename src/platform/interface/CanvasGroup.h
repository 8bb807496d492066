#pragma once

#include "platform/core/SceneObject.h"

/// Fades, disables or lets the pointer through everything at and below its object.
class CanvasGroup final : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// What several groups, one inside the other, come to.
    struct Effect {
        /// With the object's own group added, if it has one.
        Effect Under(const SceneObject& object) const;
        /// Neither seen nor hit.
        bool IsHidden() const { return alpha <= 0 && !blocksRaycasts; }

        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    /// Of the groups at and above an object.
    static Effect EffectOn(Ref<SceneObject> object);

    /// Shown and usable, or neither.
    void SetShown(bool shown) {
        alpha = shown ? 1 : 0;
        interactable = blocksRaycasts = shown;
    }
};
