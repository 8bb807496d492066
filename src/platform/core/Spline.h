#pragma once

#include <span>

#include "platform/core/Maths.h"

/// A point on the smooth curve through `points`, which must not be empty. At a whole `position` it is the
/// point with that index; beyond the ends it is the nearest end.
Vec3 PointOnSpline(std::span<const Vec3> points, float position);
