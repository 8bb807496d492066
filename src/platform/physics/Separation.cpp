/*
 * Measures the distance between two convex shapes with Bullet's GJK and EPA, and builds the
 * overlap and sweep tests on it. Separate gets temporary Bullet shapes from WithConvex and runs
 * the detector on them. Overlap splits meshes into triangles first, and Sweep calls Separate again
 * after each advance.
 */
#include "platform/physics/Bullet.h"
#include "platform/physics/Shape.h"

// After Bullet.h, which sets their precision.
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace {

/// Calls `use` with Bullet's form of a convex shape and its placement.
template <class Use>
Separation WithConvex(const Shape& shape, Use&& use) {
    // The Bullet shapes are locals, so `use` must be done with them when it returns. Whatever is
    // neither box nor capsule is taken for a triangle, which is why a mesh has to be split
    // beforehand.
    const auto& [a, b, c] = shape.points;
    if (shape.kind == Shape::Kind::Box) {
        btBoxShape box(ToBullet(shape.halfSize));
        box.setMargin(0);
        return use(box, ToBullet(shape.bounds.center, shape.rotation));
    }
    if (shape.kind == Shape::Kind::Capsule)
        return use(btCapsuleShape(shape.radius, glm::distance(a, b)), CapsulePlacement(a, b));
    btTriangleShape triangle(ToBullet(a), ToBullet(b), ToBullet(c));
    triangle.setMargin(0);
    // The corners are already in world coordinates, so the placement is the identity.
    return use(triangle, btTransform::getIdentity());
}

}  // namespace

Separation Separate(const Shape& first, Vec3 shift, const Shape& second) {
    return WithConvex(first, [&](const btConvexShape& a, btTransform placeOfA) {
        placeOfA.getOrigin() += ToBullet(shift);
        return WithConvex(second, [&](const btConvexShape& b, const btTransform& placeOfB) -> Separation {
            btVoronoiSimplexSolver simplex;
            btGjkEpaPenetrationDepthSolver penetration;
            btGjkPairDetector::ClosestPointInput input;
            input.m_transformA = placeOfA;
            input.m_transformB = placeOfB;
            btPointCollector result;
            btGjkPairDetector(&a, &b, &simplex, &penetration).getClosestPoints(input, result, nullptr);
            // No answer means that they just touch, or coincide.
            if (!result.m_hasResult) return {0, first.bounds.center + shift, Axis::Up};
            return {static_cast<float>(result.m_distance), FromBullet(result.m_pointInWorld),
                    FromBullet(result.m_normalOnBInWorld)};
        });
    });
}

bool Overlap(const Shape& first, const Shape& second) {
    bool found = false;
    first.ForEachConvexPiece(second.bounds, [&](const Shape& a) {
        // The visit cannot be broken off, so once something is found the remaining pieces are just
        // passed over.
        if (found) return;
        second.ForEachConvexPiece(a.bounds,
                                  [&](const Shape& b) { found = found || Separate(a, {}, b).distance <= 0; });
    });
    return found;
}

std::optional<SurfaceHit> Sweep(const Shape& moving, Vec3 shift, Vec3 motion, const Shape& obstacle,
                                float depth) {
    constexpr float Tolerance = 2e-4f;
    constexpr int MaxAdvances = 16;
    const float length = glm::length(motion);
    if (length == 0) return std::nullopt;
    const Vec3 direction = motion / length;
    // Each advance goes as far as the plane between the two, which convex shapes cannot meet before.
    float covered = 0;
    for (int advance = 1;; ++advance) {
        const Separation apart = Separate(moving, shift + direction * covered, obstacle);
        const float approach = -glm::dot(direction, apart.normal);
        // The normal points at the moving shape, so `approach` is how much of each unit of motion
        // closes the gap. Near 0 or below, it slides past or moves away and cannot hit.
        if (approach < 1e-3f) return std::nullopt;
        const float gap = apart.distance + depth;
        // Reports a hit once the gap is within tolerance, or where it has got to after the last
        // advance.
        if (gap < Tolerance || advance == MaxAdvances) return SurfaceHit{apart.point, apart.normal, covered};
        // With a gap of 1 and an approach of 0.5, it can go 2 further.
        covered += gap / approach;
        if (covered > length) return std::nullopt;
    }
}
