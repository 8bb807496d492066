#pragma once

#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/Shape.h"

/// The polygons on which an agent fits, worked out once from solid shapes.
class WalkableSurface {
public:
    WalkableSurface(std::vector<Shape> solids, const NavigationMesh& settings);
    ~WalkableSurface();

    /// The nearest point that is at most `reach` away along each axis.
    std::optional<Vec3> Nearest(Vec3 point, Vec3 reach) const;
    NavigationPath FindPath(Vec3 from, Vec3 to) const;

private:
    struct Polygons;

    /// The polygons float a cell or so above the ground.
    Vec3 Settled(Vec3 point) const;

    std::vector<Shape> solids;
    /// Null if nothing is walkable.
    std::unique_ptr<Polygons> polygons;
};
