#pragma once

#include <vector>

#include "platform/core/Maths.h"

/// The value at `t` of a list whose entries lie at even steps from 0 to 1; `fallback` for an empty one.
template <class T>
T Across(const std::vector<T>& values, float t, T fallback) {
    if (values.empty()) return fallback;
    const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(FloorToInt(place));
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}
