/*
 * Picks a random point in a box and moves it to the nearest point of the navigation mesh, if one
 * lies within the given distance. The XZ variant first drops the point onto whatever a downward
 * ray hits, and falls back to the plain variant once its rays have run out.
 */
#include "foundation/utils/NavMeshExtensions.h"

#include "platform/core/Random.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/Physics.h"

namespace Utils::NavMeshExtensions {
namespace {

Vec3 RandomPoint(const Bounds& bounds) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = Random().Range(bounds.Min()[axis], bounds.Max()[axis]);
    return point;
}

Vec3 OntoMesh(Vec3 point, float maxDistance) {
    return Navigation::NearestPoint(point, maxDistance).value_or(point);
}

}  // namespace

Vec3 GetPointWithinBounds(const Bounds& bounds, float maxDistance) {
    return OntoMesh(RandomPoint(bounds), maxDistance);
}

Vec3 GetPointWithinBoundsXZ(const Bounds& bounds, float maxDistance) {
    constexpr int MaxRays = 100;
    constexpr float AnyDistance = 1000;
    for (int ray = 0; ray < MaxRays; ++ray) {
        Vec3 top = RandomPoint(bounds);
        top.y = bounds.Max().y;
        // The ray is as long as the box is high, so it ends at the bottom face and nothing below
        // the box counts as a hit.
        if (const auto hit = Physics::Raycast({top, -Axis::Up}, bounds.size.y))
            return OntoMesh(hit->point, maxDistance);
    }
    return GetPointWithinBounds(bounds, AnyDistance);
}

}  // namespace Utils::NavMeshExtensions
