/*
 * Builds triangle meshes for simple solids and cords. Round solids describe a profile of points
 * with normals, which Spin turns about the y axis; the others lay out their vertices directly, and
 * JoinRows ties neighbouring rows together. Vertices must have their normals before any triangle
 * is added, because AddTriangle picks the winding from them. JoinRows takes all the vertices so
 * far as rows of equal length, so caps with another layout have to come after it.
 */
#include "platform/render/models/Shapes.h"

#include <numeric>

#include "platform/core/Spline.h"

namespace Shapes {
namespace {

/// A profile that turns by more than the angle with this cosine has an edge there.
constexpr float SmoothCosine = 0.6f;
constexpr int CordSides = 8;

int Segments(int usual, float detail, int least) {
    // 18 segments at a detail of 0.5 become 9. The callers choose `least` so that the shape keeps
    // some volume at very low detail.
    return std::clamp(RoundToInt(static_cast<float>(usual) * detail), least, 128);
}

float Fraction(size_t step, size_t steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Counts in whole turns from +x, so 0.25 gives (0, 1).
Vec2 OnCircle(float turns) {
    return {std::cos(turns * 2 * Pi), std::sin(turns * 2 * Pi)};
}

// Positive if b points to the left of a, that is, anticlockwise from it.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Winds it to face as its vertices' normals do, and leaves it out if it has no area.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const auto& v = mesh.vertices;
    const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Such triangles are expected: at the pole of a sphere a whole row shares one point, and an
    // edge in a profile puts two rows in the same place.
    if (glm::dot(face, face) < 1e-16f) return;
    if (glm::dot(face, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

/// Joins each row of `columns` vertices to the next.
void JoinRows(Mesh& mesh, uint32_t columns) {
    // The last vertex of a row is not joined to its first, so closed shapes repeat the first
    // column at the end. With 3 columns and 6 vertices this makes the quads 0, 1, 4, 3 and 1, 2,
    // 5, 4.
    for (uint32_t row = 0; row + columns < mesh.vertices.size(); row += columns) {
        for (uint32_t i = row; i + 1 < row + columns; ++i)
            AddQuad(mesh, i, i + 1, i + 1 + columns, i + columns);
    }
}

struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

/// Normals to the right of the path. A point at an edge comes twice, once for each side.
std::vector<ProfilePoint> WithNormals(std::span<const Vec2> path) {
    // Where the ends meet, the first and last points take account of each other's segments, so the
    // seam is shaded like any other point. On an open path an end has only one segment, which then
    // counts as both.
    const bool closed = glm::distance(path.front(), path.back()) < 1e-5f;
    const auto normalAfter = [&](size_t i) {
        const Vec2 along = Normalized(path[i + 1] - path[i]);
        // A path that climbs on the +x side gets normals pointing away from the axis. A lathe
        // profile therefore has to run from bottom to top; run the other way, its surface would
        // face inwards.
        return Vec2(along.y, -along.x);
    };
    const size_t last = path.size() - 1;
    std::vector<ProfilePoint> points;
    for (size_t i = 0; i <= last; ++i) {
        const Vec2 before = normalAfter(i > 0 ? i - 1 : closed ? last - 1 : 0);
        const Vec2 after = normalAfter(i < last ? i : closed ? 0 : last - 1);
        // A right angle has a dot product of 0 and is split. A corner of a regular outline with 12
        // sides turns by 30 degrees, about 0.87, and is smoothed.
        if (glm::dot(before, after) > SmoothCosine) {
            points.push_back({path[i], Normalized(before + after)});
        } else {
            points.insert(points.end(), {{path[i], before}, {path[i], after}});
        }
    }
    return points;
}

Mesh Spin(std::span<const ProfilePoint> profile, int sides) {
    const auto [low, high] = std::ranges::minmax(profile, {}, [](const auto& p) { return p.position.y; });
    Mesh mesh;
    for (const auto& [position, normal] : profile) {
        const float v = InverseLerp(low.position.y, high.position.y, position.y);
        // One vertex more than there are sides: the last lies on the first but has u = 1 instead
        // of 0, so the texture does not run backwards across the final side.
        for (int side = 0; side <= sides; ++side) {
            // The seam is at the back, so the middle of a texture faces -z.
            const Vec2 around = OnCircle(Fraction(side, sides) + 0.25f);
            mesh.vertices.push_back({{around.x * position.x, position.y, around.y * position.x},
                                     {around.x * normal.x, normal.y, around.y * normal.x},
                                     {Fraction(side, sides), v}});
        }
    }
    JoinRows(mesh, sides + 1);
    return mesh;
}

void AddArc(std::vector<ProfilePoint>& profile, Vec2 center, float radius, Vec2 turns, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vec2 normal = OnCircle(Lerp(turns.x, turns.y, Fraction(step, steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

/// Lays the texture over the shape as seen along `axis`.
void Project(Mesh& mesh, int axis) {
    mesh.Finish();
    // The limit avoids dividing by zero for a mesh that is flat along an axis.
    const Vec3 size = glm::max(mesh.bounds.size, 1e-6f);
    for (Mesh::Vertex& vertex : mesh.vertices) {
        const Vec3 within = (vertex.position - mesh.bounds.Min()) / size;
        // Along z the texture takes x and y, along x it takes z and y, and along y it takes x and
        // z.
        vertex.uv = {within[axis == 0 ? 2 : 0], within[axis == 1 ? 2 : 1]};
    }
}

// Each row runs round four corner arcs whose centres are `inner` away from the middle. The flat
// sides need no vertices of their own: they are the quads between one corner and the next, and
// between the lower and the upper arc.
Mesh RoundedBox(Vec3 size, float radius, int steps) {
    const Vec3 inner = size * 0.5f - radius;
    std::vector<ProfilePoint> rows;
    AddArc(rows, {0, -inner.y}, radius, {-0.25f, 0}, steps);
    AddArc(rows, {0, inner.y}, radius, {0, 0.25f}, steps);

    Mesh mesh;
    const uint32_t perCorner = steps + 1;
    // The extra column repeats the first one to close the ring. With one step there are 2 columns
    // per corner and 9 in all; columns 1 and 2 both face 90 degrees, but lie at different corners
    // and span a flat side.
    const uint32_t columns = 4 * perCorner + 1;
    for (const auto& [position, normal] : rows) {
        for (uint32_t column = 0; column < columns; ++column) {
            const uint32_t corner = column / perCorner % 4;
            const Vec2 around =
                OnCircle((static_cast<float>(corner) + Fraction(column % perCorner, steps)) / 4);
            // The middle of each quarter turn gives the signs of its corner: 45 degrees for (+,
            // +), 135 for (-, +), and so on.
            const Vec2 flat = glm::sign(OnCircle(Fraction(2 * corner + 1, 8))) * Vec2(inner.x, inner.z) +
                              around * position.x;
            mesh.vertices.push_back(
                {{flat.x, position.y, flat.y}, {around.x * normal.x, normal.y, around.y * normal.x}});
        }
    }
    JoinRows(mesh, columns);
    // In the first and last rows the arc has shrunk to nothing, so each corner is a single point,
    // and one quad closes the bottom or the top.
    for (const uint32_t row : {0u, static_cast<uint32_t>(mesh.vertices.size()) - columns})
        AddQuad(mesh, row, row + perCorner, row + 2 * perCorner, row + 3 * perCorner);
    return mesh;
}

/// Cuts corners off an anticlockwise outline, whose vertices begin at `first`, until nothing is left.
void FillOutline(Mesh& mesh, const std::vector<Vec2>& outline, uint32_t first) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // A full round without a cut means that no corner can go, as may happen when an outline
    // crosses itself. The loop then ends and leaves the rest unfilled.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at) {
        const auto corner = [&](size_t offset) { return left[(at + offset) % left.size()]; };
        const Vec2& a = outline[corner(0)];
        const Vec2& b = outline[corner(1)];
        const Vec2& c = outline[corner(2)];
        const auto isInside = [&](Vec2 p) {
            // Points equal to a corner are skipped, or the triangle's own corners would always
            // block it.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // A corner that is straight or bends inwards cannot be cut off, nor can one whose triangle
        // holds another point of the outline.
        if (Cross(b - a, c - b) <= 0 || std::ranges::any_of(outline, isInside)) {
            ++misses;
            continue;
        }
        // Has to precede the erase, which changes what corner() returns.
        AddTriangle(mesh, first + corner(0), first + corner(1), first + corner(2));
        std::erase(left, corner(1));
        misses = 0;
    }
}

}  // namespace

Mesh Box(Vec3 size, float radius, float detail) {
    const float thinnest = std::min({size.x, size.y, size.z});
    // A larger radius would make `inner` negative in RoundedBox and turn the box inside out.
    radius = std::min(radius, thinnest / 2);
    Mesh mesh;
    if (radius > 0) {
        const float roundness = radius / std::max({size.x, size.y, size.z});
        // A unit cube with a radius of 0.06 gets one step per corner at a detail of 1. A slab of 1
        // x 1 x 0.1 with a radius of 0.05 is rounded over its whole edge, so it gets 2 although
        // its roundness is lower.
        const bool isMereEdge = roundness < 0.07f && radius < thinnest * 0.35f;
        mesh = RoundedBox(size, radius, Segments(isMereEdge ? 1 : roundness < 0.2f ? 2 : 4, detail, 1));
    } else {
        const Vec2 half = Vec2(size) * 0.5f;
        mesh = Prism({-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z);
    }
    // The texture goes on the broadest faces, seen along the thinnest side. A cube counts as
    // thinnest along z.
    Project(mesh, size.z == thinnest ? 2 : size.y == thinnest ? 1 : 0);
    return mesh;
}

Mesh Quad(Vec2 size) {
    Mesh mesh;
    // Two rows of two, as JoinRows expects, rather than in order around the edge.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        mesh.vertices.push_back({Vec3((uv - 0.5f) * size, 0), -Axis::Forward, uv});
    JoinRows(mesh, 2);
    return mesh;
}

Mesh Sphere(float diameter, float detail) {
    std::vector<ProfilePoint> profile;
    // Half a circle from the bottom pole to the top one. At a detail of 1 this makes 11 rows of 19
    // vertices.
    AddArc(profile, {}, diameter / 2, {-0.25f, 0.25f}, Segments(10, detail, 2));
    return Spin(profile, Segments(18, detail, 3));
}

Mesh Cylinder(float diameter, float height, float radius, float detail) {
    // At half the diameter the flat ends vanish, which makes a capsule.
    radius = std::min({radius, diameter / 2, height / 2});
    const Vec2 inner = Vec2(diameter, height) * 0.5f - radius;
    const int steps = radius > diameter * 0.15f ? Segments(4, detail, 1) : 1;
    // The centre points close the ends. With a radius of 0 the points of each arc coincide but
    // keep separate normals, one along the axis and one outwards, which gives a sharp rim.
    std::vector<ProfilePoint> profile = {{{0, -height / 2}, {0, -1}}};
    AddArc(profile, {inner.x, -inner.y}, radius, {-0.25f, 0}, steps);
    AddArc(profile, inner, radius, {0, 0.25f}, steps);
    profile.push_back({{0, height / 2}, {0, 1}});
    return Spin(profile, Segments(16, detail, 3));
}

Mesh Cone(float diameter, float height, float detail) {
    // Runs from the middle of the base over the rim to the tip, so that the normals from
    // WithNormals point outwards.
    const Vec2 profile[] = {{0, -height / 2}, {diameter / 2, -height / 2}, {0, height / 2}};
    return Lathe(profile, detail);
}

Mesh Torus(float diameter, float thickness, float detail) {
    std::vector<ProfilePoint> profile;
    // The diameter is measured to the middle of the ring: 1 with a thickness of 0.2 is 1.2 across.
    AddArc(profile, {diameter / 2, 0}, thickness / 2, {0, 1}, Segments(8, detail, 3));
    return Spin(profile, Segments(24, detail, 3));
}

Mesh Lathe(std::span<const Vec2> profile, float detail) {
    return Spin(WithNormals(profile), Segments(18, detail, 3));
}

Mesh Prism(std::vector<Vec2> outline, float depth) {
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise outline. WithNormals and
    // FillOutline both need it anticlockwise, the one for outward normals and the other to
    // recognise corners.
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);

    Mesh mesh;
    std::vector<Vec2> loop = outline;
    // Repeating the first point closes the walls and tells WithNormals that the path is closed.
    loop.push_back(outline.front());
    for (const auto& [position, normal] : WithNormals(loop)) {
        for (const float side : {-0.5f, 0.5f})
            mesh.vertices.push_back({Vec3(position, side * depth), Vec3(normal, 0)});
    }
    // Joins the walls before the caps arrive, whose vertices do not come in pairs. The caps have
    // vertices of their own because they need other normals.
    JoinRows(mesh, 2);
    for (const float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vec2& point : outline)
            mesh.vertices.push_back({Vec3(point, side * depth / 2), {0, 0, side}});
        FillOutline(mesh, outline, first);
    }
    Project(mesh, 2);
    return mesh;
}

Mesh Cord(std::span<const Vec3> points, float startWidth, float endWidth) {
    std::vector<Vec3> path;
    std::vector<float> reached;
    for (const Vec3& point : points) {
        const float step = path.empty() ? 0 : glm::distance(point, path.back());
        // Drops repeated points, which would give no direction to look along. Written this way,
        // the test also drops a point whose distance is NaN.
        if (!path.empty() && !(step > 1e-4f)) continue;
        reached.push_back(path.empty() ? 0 : reached.back() + step);
        path.push_back(point);
    }
    Mesh mesh;
    // Fewer than two distinct points give an empty mesh. From here on the length in
    // `reached.back()` is above zero.
    if (path.size() < 2) return mesh;

    Vec3 up = Axis::Up;
    const size_t last = path.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // An inner ring faces from the point before it to the point after it, halfway through the
        // bend. Handing on the last `up` keeps neighbouring rings from twisting against each
        // other.
        const Quat frame = LookRotation(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0], up);
        up = frame * Axis::Up;
        const float along = reached[i] / reached.back();
        const float radius = Lerp(startWidth, endWidth, along) / 2;
        const auto addRing = [&](float tip) {
            for (int side = 0; side <= CordSides; ++side) {
                // For a tip, all the vertices of the ring fall on one point, half a radius from
                // the end of the path. It closes the cord and keeps the row length that JoinRows
                // needs.
                const Vec2 around = tip == 0 ? OnCircle(Fraction(side, CordSides)) : Vec2(0);
                const Vec3 normal = frame * Vec3(around, tip);
                mesh.vertices.push_back({path[i] + normal * radius * (tip == 0 ? 1 : 0.5f),
                                         normal,
                                         {Fraction(side, CordSides), along}});
            }
        };
        if (i == 0) addRing(-1);
        addRing(0);
        if (i == last) addRing(1);
    }
    JoinRows(mesh, CordSides + 1);
    return mesh;
}

std::vector<Vec3> SmoothPath(std::span<const Vec3> through, int stepsBetween) {
    std::vector<Vec3> path;
    // Each gap contributes its start but not its end, so no point is doubled, and the final one is
    // added after the loop. Three points with 4 steps give 4 + 4 + 1 = 9.
    for (size_t i = 0; i + 1 < through.size(); ++i) {
        for (int step = 0; step < stepsBetween; ++step) {
            path.push_back(PointOnSpline(through, static_cast<float>(i) + Fraction(step, stepsBetween)));
        }
    }
    if (!through.empty()) path.push_back(through.back());
    return path;
}

}  // namespace Shapes
