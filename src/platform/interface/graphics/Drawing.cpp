/*
 * Turns rectangles, letters and rounded outlines into convex polygons and adds them to a canvas
 * mesh as triangles. Each shape ends in `Add`, which cuts it in the graphic's own space, colours
 * it and only then moves it into the canvas's space. `Within` and `WithinSector` work by changing
 * the list of cuts while a callback draws, so they can be nested. The mesh and the shown graphic
 * are held by reference and must outlive the drawing.
 */
#include "platform/interface/graphics/Drawing.h"

#include "platform/interface/graphics/ShownGraphic.h"

namespace {

using Vertex = FlatMesh::Vertex;

// Walks the edges, keeping the corners on the inner side and adding a point where an edge crosses
// the line. The result is convex again, or empty if nothing was inside.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, Drawing::HalfPlane plane) {
    const auto depth = [&](const Vertex& v) {
        return glm::dot(Vec2(v.position) - plane.point, plane.inwards);
    };
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        if (depth(a) >= 0) kept.push_back(a);
        if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
        // The depths have different signs here, so the divisor is never 0. Depths of 3 and -1 put
        // the new point at 0.75 of the way from a to b.
        const float t = depth(a) / (depth(a) - depth(b));
        kept.push_back(
            {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t), a.edge});
    }
    return kept;
}

std::vector<Vertex> Corners(const Rect& rect, const Rect& uv, Color color, float edge) {
    std::vector<Vertex> corners;
    for (const Vec2& at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        corners.push_back({{rect.At(at), 0}, uv.At(at), color, edge});
    return corners;
}

// Goes counterclockwise from the right-hand end of the top right corner. The number of points
// depends on `cornerSteps` alone, so `Rounded` can join two contours point by point.
std::vector<Vertex> Trace(const Rect& rect, float radius, Drawing::Contour contour, int cornerSteps) {
    const Vec2 half = rect.Size() / 2.0f;
    // An inset beyond half the rectangle collapses the line onto its middle instead of turning it
    // inside out.
    const float inset = std::min({contour.inset, half.x, half.y});
    // Contours share their corner centres until the inset passes the radius: radius 10 and inset 4
    // bend by 6 round a point 10 from both edges. Further in, the corners are square.
    const float bend = std::max(radius - inset, 0.0f);
    const Vec2 sides[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vertex> line;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 center = rect.Center() + sides[corner] * (half - inset - bend);
        for (int step = 0; step <= cornerSteps; ++step) {
            const float angle =
                static_cast<float>(corner * cornerSteps + step) / static_cast<float>(cornerSteps) * Pi / 2;
            line.push_back({{center + bend * Vec2(std::cos(angle), std::sin(angle)), 0}, {}, contour.color});
        }
    }
    return line;
}

}  // namespace

// Measured along the graphic's y axis: 2 pixels per canvas unit at a scale of 0.5 make a pixel 1
// unit. The lower bound keeps the result finite at a scale of 0.
Drawing::Drawing(FlatMesh& mesh, const ShownGraphic& shown, float pixelsPerCanvasUnit)
    : mesh(mesh),
      shown(shown),
      pixel(1 / std::max(pixelsPerCanvasUnit * glm::length(Vec3(shown.toCanvas[1])), 1e-3f)) {}

void Drawing::Quad(const Rect& rect, Color color, Ref<Texture2D> texture, const Rect& uv) {
    const auto sampling = solid && texture ? FlatMesh::Sampling::Silhouette : FlatMesh::Sampling::Tinted;
    Add({texture, sampling}, Corners(rect, uv, solid.value_or(color), 0.5f));
}

void Drawing::Letter(const Rect& rect, Color color, Ref<Texture2D> field, const Rect& uv, float edge) {
    Add({field, FlatMesh::Sampling::DistanceField}, Corners(rect, uv, solid.value_or(color), edge));
}

// Needs at least one contour. The first sets the number of steps, as the outermost has the longest
// arcs: an inset of -0.5 with radius 16 and pixel 1 gives 8 steps a corner.
void Drawing::Rounded(const Rect& rect, float radius, const std::vector<Contour>& contours) {
    radius = Clamp(radius, 0.0f, std::min(rect.Width(), rect.Height()) / 2);
    // Enough steps to stay within a tenth of a pixel of the true arc.
    const int steps = Clamp(CeilToInt(1.8f * std::sqrt((radius - contours.front().inset) / pixel)), 1, 32);
    Polygon outer;
    for (Contour contour : contours) {
        // Transparent contours stay transparent, so a silhouette keeps its soft edge.
        if (solid) contour.color = solid->WithAlpha(contour.color.a > 0 ? solid->a : 0);
        Polygon inner = Trace(rect, radius, contour, steps);
        // Does nothing for the first contour, which has no outer neighbour.
        for (size_t i = 0; i < outer.size(); ++i) {
            const size_t next = (i + 1) % outer.size();
            Add({}, {outer[i], outer[next], inner[next], inner[i]});
        }
        outer = std::move(inner);
    }
    Add({}, std::move(outer));
}

// The cuts act as a stack: a nested call adds its pair to those around it, and takes off just that
// pair afterwards.
void Drawing::Within(HalfPlane first, HalfPlane second, const std::function<void()>& draw) {
    cuts.insert(cuts.end(), {first, second});
    draw();
    cuts.resize(cuts.size() - 2);
}

void Drawing::WithinSector(const Rect& rect, Vec2 center, float start, float sweep,
                           const std::function<void()>& draw) {
    // A full turn needs no cut, which also avoids a seam.
    if (std::abs(sweep) >= 360) return draw();
    // The normal of the ray at that angle, on its clockwise side. Swapping width and height
    // stretches the angles with the rectangle, so from its centre 45 degrees runs through a
    // corner.
    const auto clockwiseOf = [&](float degrees) {
        const float angle = glm::radians(degrees);
        return Vec2(std::cos(angle) * rect.Height(), -std::sin(angle) * rect.Width());
    };
    // Two half planes bound at most half a turn.
    const float end = std::max(start, start + sweep);
    // A sweep of 270 from 0 is drawn as 0 to 180 and 180 to 270, so `draw` may run more than once.
    // A sweep of 0 draws nothing.
    for (float from = std::min(start, start + sweep); from < end; from += 180)
        Within({center, clockwiseOf(from)}, {center, -clockwiseOf(std::min(from + 180, end))}, draw);
}

void Drawing::Add(FlatMesh::Style style, Polygon convex) {
    for (const HalfPlane& plane : cuts) convex = Cut(convex, plane);
    // Also true of a polygon that the cuts left empty.
    if (std::ranges::all_of(convex, [](const Vertex& vertex) { return vertex.color.a <= 0; })) return;
    if (shown.clip) style.clip = Vec4(shown.clip->min, shown.clip->max);
    const Color tint = shown.graphic->tint * Color::White().WithAlpha(shown.groups.alpha);
    for (Vertex& vertex : convex) {
        // Read before the position is overwritten below, as the shading is in the graphic's own
        // space.
        const float height = InverseLerp(shading.low, shading.high, vertex.position.y);
        vertex.color = vertex.color * tint * Lerp(shading.bottom, Color::White(), solid ? 1 : height);
        vertex.position =
            Vec3(shown.toCanvas * Vec4(Vec2(vertex.position) + offset, 0, 1)) + Vec3(shown.sunk, 0);
    }
    // A fan round the first corner, which is right only for a convex polygon. Five corners give
    // three triangles, and fewer than three give none.
    for (size_t i = 2; i < convex.size(); ++i) mesh.AddTriangle(style, convex[0], convex[i - 1], convex[i]);
}
