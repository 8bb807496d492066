#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"

using Triangle = std::array<Vec3, 3>;

/// Where a ray or a moving shape meets a surface.
struct SurfaceHit {
    Vec3 point;
    Vec3 normal;
    /// How far the ray or the shape got.
    float distance = 0;
};

/// A solid at a place in the world.
struct Shape {
    enum class Kind { Box, Capsule, Triangle, Mesh };

    static Shape Box(Vec3 center, Quat rotation, Vec3 size);
    /// `from` and `to` are the centres of its two ends.
    static Shape Capsule(Vec3 from, Vec3 to, float radius);
    static Shape Sphere(Vec3 center, float radius) { return Capsule(center, center, radius); }
    static Shape Face(const Triangle& corners);
    /// A surface with no inside.
    static Shape Mesh(std::vector<Triangle> triangles);

    /// A ray that starts inside does not hit. With a `thickness` the solid counts as that much larger.
    std::optional<SurfaceHit> Raycast(const Ray& ray, float maxDistance, float thickness = 0) const;

    /// Visits it or, for a mesh, each of its triangles that reaches into `region`.
    template <class Visit>
    void ForEachConvexPiece(const Bounds& region, Visit&& visit) const {
        if (!bounds.Intersects(region)) return;
        if (kind != Kind::Mesh) return visit(*this);
        for (const Triangle& triangle : *triangles) {
            const Shape face = Face(triangle);
            if (face.bounds.Intersects(region)) visit(face);
        }
    }

    Kind kind = Kind::Capsule;
    Bounds bounds;
    /// Of a box.
    Quat rotation;
    Vec3 halfSize;
    /// Of a capsule.
    float radius = 0;
    /// A triangle's corners; the first two are a capsule's ends.
    Triangle points;
    std::shared_ptr<const std::vector<Triangle>> triangles;
};

/// How two convex shapes lie to each other.
struct Separation {
    /// Below 0 by as much as they overlap.
    float distance = 0;
    /// On the second shape; the normal points at the first.
    Vec3 point;
    Vec3 normal;
};

/// With `first` moved by `shift`. Neither may be a mesh.
Separation Separate(const Shape& first, Vec3 shift, const Shape& second);

bool Overlap(const Shape& first, const Shape& second);

/// Moves `moving` on from `shift` by `motion` until it is `depth` deep in `obstacle`. Neither may be a mesh.
std::optional<SurfaceHit> Sweep(const Shape& moving, Vec3 shift, Vec3 motion, const Shape& obstacle,
                                float depth = 0);
