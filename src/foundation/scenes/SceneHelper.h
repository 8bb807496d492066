#pragma once

#include "platform/core/Scenes.h"

namespace SceneHelper {

inline constexpr auto RESOURCE_TRANSITION = "Tessarin/Transitions/ColorFade";

/// Fades to `color` over `duration` seconds, loads the scene, calls back and fades in again. It returns at
/// once, and replaces a transition that is under way.
void LoadSceneFade(const std::string& scene, LoadMode mode, float duration, Color color,
                   Callback<> loadComplete = {});

}  // namespace SceneHelper
