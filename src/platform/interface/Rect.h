#pragma once

#include "platform/core/Maths.h"

/// An upright rectangle, by its bottom left and top right corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    /// The point at these fractions of its sides.
    Vec2 At(Vec2 fractions) const { return min + Size() * fractions; }
    Vec2 Center() const { return At(Vec2(0.5f)); }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};
