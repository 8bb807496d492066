#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/Maths.h"

namespace Utils::MathUtils {

inline int64_t Clamp(int64_t value, int64_t min, int64_t max) {
    return ::Clamp(value, min, max);
}

/// From one range to another, without clamping.
float Map(float value, float startA, float endA, float startB, float endB);

/// Past one end it is the other end.
template <class T>
T Wrap(T value, T min, T max) {
    return value > max ? min : value < min ? max : value;
}

/// Between two angles that are less than a turn and a half apart: 0 to 180.
float AngleDifference(float angleA, float angleB);
/// The turn about the vertical from one rotation's heading to the other's, -180 to 180.
float SignedAngleXZ(Quat q1, Quat q2);
/// `epsilon` is relative, so nothing but 0 is near 0.
bool NearlyEqual(float a, float b, float epsilon);

/// The nearest multiple of `value`, halves going to the even one, and at least `value`.
int RoundToValue(double currency, double value);
inline int RoundUp(float value, float roundUp) {
    return RoundToValue(value, roundUp);
}
int RandomRangeRoundUp(float valueMin, float valueMax, float roundUp);
/// Up to the next half.
float RoundUpHalfDecimal(float value);
/// With the sign of `currency`, which is also the answer for a `value` of 0.
int64_t GetRemainder(int64_t currency, int64_t value);

/// An index with a chance in proportion to its weight; -1 if no weight is above 0.
int GetRandomWeightedIndex(std::span<const float> weights);
int GetRandomWeightedIndex(std::span<const int> weights);

/// Reads three numbers with decimals, as in "(1.0, -2.5, 0.0)". Anything else is logged and gives zero.
Vec3 Parse(std::string_view vector);

}  // namespace Utils::MathUtils
