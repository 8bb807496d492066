#pragma once

#include "platform/animation/Animator.h"

/// For a gauge that scrubs an animator: without one it says so and switches itself off.
inline void RequireAnimator(Component& gauge, Ref<Animator> animator) {
    if (animator) return;
    gauge.SetEnabled(false);
    Log::Write(Log::Level::Error, "! Missing animator Reference !", gauge.Owner().Get());
}
