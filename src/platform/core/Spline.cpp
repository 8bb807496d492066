/*
 * Joins neighbouring points with cubics. At an inner point both pieces share one slope, half the
 * way between its neighbours, so they meet without a kink; an end piece uses its own straight way.
 */
#include "platform/core/Spline.h"

Vec3 PointOnSpline(std::span<const Vec3> points, float position) {
    const int last = static_cast<int>(points.size()) - 1;
    if (last == 0) return points[0];
    // With four points, position 3 gives index 2 and `t` 1, so `index + 1` stays in range.
    const int index = Clamp(FloorToInt(position), 0, last - 1);
    const float t = Clamp01(position - static_cast<float>(index));
    const Vec3& from = points[index];
    const Vec3& to = points[index + 1];
    const Vec3 way = to - from;
    const Vec3 leaving = index > 0 ? (to - points[index - 1]) / 2.0f : way;
    const Vec3 arriving = index + 1 < last ? (points[index + 2] - from) / 2.0f : way;
    return from + way * t + ((leaving - way) * (1 - t) - (arriving - way) * t) * (t * (1 - t));
}
