#pragma once

#include <span>

#include "platform/render/models/Mesh.h"

/// The vertices and triangles of the plain shapes, in white. Those given a size are centred on the origin and
/// stand along y. `detail` scales the number of segments.
namespace Shapes {

Mesh Box(Vec3 size, float radius, float detail);
/// Faces -z.
Mesh Quad(Vec2 size);
Mesh Sphere(float diameter, float detail);
Mesh Cylinder(float diameter, float height, float radius, float detail);
Mesh Cone(float diameter, float height, float detail);
/// Lies flat. The diameter is that of the middle of its ring.
Mesh Torus(float diameter, float thickness, float detail);
/// Spins a profile of (radius, y) about the y axis. What lies right of the profile is outside.
Mesh Lathe(std::span<const Vec2> profile, float detail);
/// An outline in x and y that does not cross itself, given depth along z.
Mesh Prism(std::vector<Vec2> outline, float depth);
/// A closed round cord through the points; empty if they are all in one place.
Mesh Cord(std::span<const Vec3> points, float startWidth, float endWidth);

/// Points along a smooth curve through the given ones.
std::vector<Vec3> SmoothPath(std::span<const Vec3> through, int stepsBetween);

}  // namespace Shapes
