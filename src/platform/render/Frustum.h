#pragma once

#include <array>

#include "platform/core/Geometry.h"

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis] = rows[3] + rows[axis];
            planes[axis + 3] = rows[3] - rows[axis];
        }
    }

    /// May be true for a box that passes just outside a corner.
    bool Touches(const Bounds& box) const {
        return std::ranges::all_of(planes, [&](Vec4 plane) {
            return glm::dot(plane, Vec4(box.center, 1)) + glm::dot(glm::abs(Vec3(plane)), box.Extents()) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};
