#pragma once

#include "platform/core/Component.h"

/// Keeps the timing of a probe: a render is finished in the frame after it was asked for. No surface
/// reflects.
class ReflectionProbe final : public Component {
public:
    /// Gives the render's id.
    int RenderProbe();
    bool IsFinishedRendering(int renderId) const;
};
