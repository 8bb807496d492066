#pragma once

#include "platform/core/SceneObject.h"

/// Keeps its object's local angles between two limits, whatever turned it earlier in the frame.
class TurnLimits final : public Component {
public:
    /// In degrees, from -180 to 180.
    Vec3 min{-180};
    Vec3 max{180};

    static void Describe(Type<TurnLimits>& type);

    void EachFrame() override;
};
