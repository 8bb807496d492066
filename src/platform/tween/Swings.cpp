/*
 * Builds swings as keyframes: `Through` sets turning points between two zero keys, and the punch
 * and the shake each hand it a function that gives the offset at a turning point.
 */
#include "platform/tween/Swings.h"

#include "platform/core/Random.h"

namespace {

/// Calls `offsetOf(index, share)` for each turning point, where `share` falls from 1 towards 0.
template <class OffsetOf>
Swings Through(float seconds, int vibrato, OffsetOf offsetOf) {
    constexpr int MaxSwings = 1000;
    // At least 2, so that there is a turning point at all. Vibrato 10 over 0.5 seconds gives 5:
    // points at 0.2, 0.4, 0.6 and 0.8, with shares 1, 0.8, 0.6 and 0.4.
    const int count = Clamp(TruncateToInt(static_cast<double>(vibrato) * seconds), 2, MaxSwings);
    std::vector<Swings::Key> keys{{0, Vec4(0)}, {1, Vec4(0)}};
    for (int i = 0; i + 1 < count; ++i) {
        const float step = 1 / static_cast<float>(count);
        keys.push_back({static_cast<float>(i + 1) * step, offsetOf(i, 1 - static_cast<float>(i) * step)});
    }
    return Swings(std::move(keys));
}

}  // namespace

Swings PunchSwings(Vec4 punch, float seconds, int vibrato, float elasticity) {
    return Through(seconds, vibrato, [&](int index, float share) {
        // With elasticity 0.5 those four shares give 1, -0.4, 0.6 and -0.2 times the punch.
        return punch * share * (index % 2 ? -Clamp01(elasticity) : 1);
    });
}

Swings ShakeSwings(Vec3 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
    float angle = Random().Range(0.0f, 360.0f);
    return Through(seconds, vibrato, [&](int, float share) {
        // The angle lives outside the lambda, so each jump turns on from the one before.
        angle += 180 + Random().Range(-randomness, randomness);
        const Vec3 direction = FromEuler({0, Random().Range(-randomness, randomness), angle}) * Axis::Right;
        return Vec4(direction * strength * (fadeOut ? share : 1), 0);
    });
}
