#pragma once

#include "platform/audio/SoundRecipe.h"

inline constexpr int SampleRate = 44'100;

/// Mono samples within -1 to 1, the same each time.
std::vector<float> Synthesise(const SoundRecipe& recipe);
