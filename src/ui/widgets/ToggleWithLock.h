#pragma once

#include "platform/content/Type.h"
#include "platform/interface/controls/Toggle.h"
#include "platform/interface/graphics/Image.h"

/// A toggle that can show a lock in place of its check mark.
class ToggleWithLock final : public Toggle {
public:
    Ref<Image> lockedImage;
    Ref<Image> backgroundImage;
    /// For its owner's use.
    Value Data;

    static void Describe(Type<ToggleWithLock>& type) {
        using T = ToggleWithLock;
        type.Base<Toggle>()
            .Field("lockedImage", &T::lockedImage)
            .Field("backgroundImage", &T::backgroundImage);
        type.Operation("SetLocked", &T::SetLocked).Operation("SetBackgroundColor", &T::SetBackgroundColor);
    }

    void SetLocked(bool locked) {
        lockedImage->Owner()->SetActive(locked);
        if (graphic) graphic->tint.a = !locked && IsOn() ? 1 : 0;
    }

    void SetBackgroundColor(Color color) { backgroundImage->color = color; }
};
