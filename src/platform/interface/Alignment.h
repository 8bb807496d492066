#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Maths.h"

/// Where something sits in its rectangle. The low byte is the column and the high byte the row; the midline
/// is the middle of the capital letters, which is also how `Center` places a text.
DESCRIBED_ENUM(Alignment, TopLeft = 257, Top = 258, TopRight = 260, Left = 513, Center = 514, Right = 516,
               BottomLeft = 1025, Bottom = 1026, BottomRight = 1028, MidlineLeft = 4097, Midline = 4098,
               MidlineRight = 4100);

/// As fractions of the rectangle from its bottom left.
inline Vec2 FractionsOf(Alignment alignment) {
    const int bits = static_cast<int>(alignment);
    return {bits & 1 ? 0 : bits & 4 ? 1 : 0.5f, bits & 256 ? 1 : bits & 1024 ? 0 : 0.5f};
}
