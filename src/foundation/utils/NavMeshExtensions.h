#pragma once

#include "platform/core/Geometry.h"

/// Random places that one can walk to. A place stays where it fell if the navigation mesh is further from it
/// than `maxDistance`.
namespace Utils::NavMeshExtensions {

Vec3 GetPointWithinBounds(const Bounds& bounds, float maxDistance);
/// On whatever a ray from the top of the box meets. If many rays meet nothing, it is the nearest point of the
/// mesh, however far.
Vec3 GetPointWithinBoundsXZ(const Bounds& bounds, float maxDistance);

}  // namespace Utils::NavMeshExtensions
