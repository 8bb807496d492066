#pragma once

#include <optional>

#include "platform/core/Maths.h"

/// A half line. Whoever makes one gives it a unit direction.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }

    /// How far along it the plane through `point` lies; nothing if the plane is beside or behind it.
    std::optional<float> DistanceToPlane(Vec3 point, Vec3 normal) const {
        const float approach = glm::dot(direction, normal);
        if (std::abs(approach) < 1e-6f) return std::nullopt;
        const float distance = glm::dot(point - origin, normal) / approach;
        return distance > 0 ? std::optional(distance) : std::nullopt;
    }
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 Extents() const { return size * 0.5f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }

    bool Contains(Vec3 point) const {
        return glm::all(glm::lessThanEqual(glm::abs(point - center), Extents()));
    }

    /// Touching counts.
    bool Intersects(const Bounds& other) const {
        const Vec3 gap = glm::abs(other.center - center) - (size + other.size) * 0.5f;
        return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
    }

    /// Grows just enough to hold it.
    void Encapsulate(Vec3 point) { *this = Between(glm::min(Min(), point), glm::max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The smallest box that holds this one once it is moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        return {matrix * Vec4(center, 1), glm::abs(Vec3(matrix[0])) * size.x +
                                              glm::abs(Vec3(matrix[1])) * size.y +
                                              glm::abs(Vec3(matrix[2])) * size.z};
    }
};
