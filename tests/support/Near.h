/*
 * Compares two points axis by axis, so each coordinate may be off by the full tolerance on its
 * own, whatever the other two do.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/core/Maths.h"

/// Matches a point within `tolerance` of `expected`.
inline testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f) {
    using testing::FloatNear;
    return testing::ResultOf(
        [](Vec3 point) { return std::array{point.x, point.y, point.z}; },
        testing::ElementsAre(FloatNear(expected.x, tolerance), FloatNear(expected.y, tolerance),
                             FloatNear(expected.z, tolerance)));
}
