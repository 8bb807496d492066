/*
 * Turns solid shapes into a navigation mesh with Recast, then answers nearest-point and path
 * queries on it with Detour. The constructor does the whole build: triangles become height spans,
 * spans that an agent cannot use are cleared, and the rest is turned into regions, contours,
 * polygons and one Detour tile. A query first takes its points to polygons and finally drops its
 * results onto the solids, which is why the shapes are kept.
 */
#include "platform/navigation/WalkableSurface.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

namespace {

// Recast counts heights in steps of this size, so an agent height of 1.6 becomes 32 of them.
constexpr float CellHeight = 0.05f;
/// A larger world gets coarser cells.
constexpr float MaxCellsAcross = 512;
// Detour takes no more than 6 vertices to a polygon, and refuses to create its data for a higher
// number.
constexpr int MaxCorners = 6;
// Bounds both the polygons of a corridor and the corners of the path drawn through it.
constexpr int MaxPathLength = 512;

// Recast and Detour objects must go back through their own free functions. Each pointer carries
// the one that fits, so that an early return releases everything allocated before it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::vector<Triangle> FacesOf(const Shape& shape) {
    if (shape.kind == Shape::Kind::Mesh) return *shape.triangles;
    // A capsule stands in the way as its box does.
    const Vec3 half = shape.kind == Shape::Kind::Box ? shape.halfSize : shape.bounds.Extents();
    std::vector<Triangle> faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto corner = [&](float u, float v) {
                Vec3 local;
                local[axis] = side;
                // Flipping u with the side winds both faces of an axis outwards. For y, the cross
                // product of the edges points up on the top face and down on the bottom one, and
                // `Rasterize` relies on that sign.
                local[(axis + 1) % 3] = u * side;
                local[(axis + 2) % 3] = v;
                return shape.bounds.center + shape.rotation * (local * half);
            };
            faces.push_back({corner(-1, -1), corner(1, -1), corner(1, 1)});
            faces.push_back({corner(-1, -1), corner(1, 1), corner(-1, 1)});
        }
    }
    return faces;
}

void Rasterize(rcContext& context, const Shape& solid, float leastLevel, int climb, rcHeightfield& field) {
    for (const auto& [a, b, c] : FacesOf(solid)) {
        const float level = Normalized(glm::cross(b - a, c - a)).y;
        // `leastLevel` is the cosine of the steepest slope: at 45 degrees the normal's y must
        // reach 0.707. Mesh triangles count whichever way up they are wound, but the underside of
        // a box does not. Faces that are not walkable are still rasterized, because they block the
        // way and take headroom.
        const bool walkable = solid.kind != Shape::Kind::Capsule &&
                              (solid.kind == Shape::Kind::Mesh ? std::abs(level) : level) >= leastLevel;
        rcRasterizeTriangle(&context, glm::value_ptr(a), glm::value_ptr(b), glm::value_ptr(c),
                            walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field, climb);
    }
}

/// Faces alone leave the floor inside a tall solid walkable.
void ClearInside(const Shape& solid, rcCompactHeightfield& open) {
    if (solid.kind == Shape::Kind::Mesh) return;
    const Vec3 origin = glm::make_vec3(open.bmin);
    const glm::ivec3 low = glm::max((solid.bounds.Min() - origin) / open.cs, 0.0f);
    const glm::ivec3 high = (solid.bounds.Max() - origin) / open.cs;
    for (int z = low.z; z <= std::min(high.z, open.height - 1); ++z) {
        for (int x = low.x; x <= std::min(high.x, open.width - 1); ++x) {
            const rcCompactCell& cell = open.cells[x + z * open.width];
            // Only a span with another above it can be inside something.
            for (unsigned i = cell.index; i + 1 < cell.index + cell.count; ++i) {
                // The probe sits in the middle of the cell, two height steps or 0.1 above the
                // span's floor, so that a solid is not taken to contain its own top.
                const Vec3 point = origin + Vec3((x + 0.5f) * open.cs, (open.spans[i].y + 2) * open.ch,
                                                 (z + 0.5f) * open.cs);
                if (Overlap(Shape::Sphere(point, 0.01f), solid)) open.areas[i] = RC_NULL_AREA;
            }
        }
    }
}

/// Null if nothing is walkable.
Owned<dtNavMesh> Build(const std::vector<Shape>& solids, const NavigationMesh& settings) {
    Owned<dtNavMesh> none(nullptr, dtFreeNavMesh);
    if (solids.empty()) return none;
    Bounds bounds = solids.front().bounds;
    for (const Shape& solid : solids) bounds.Encapsulate(solid.bounds);
    const Vec3 min = bounds.Min() - 0.5f;
    const Vec3 max = bounds.Max() + 0.5f;
    // A scene 100 units wide needs cells of 100 / 512, or 0.195, in place of a setting of 0.1. Up
    // to 51.2 units the setting holds.
    const float cell =
        std::max({settings.cellSize, 0.02f, std::max(bounds.size.x, bounds.size.z) / MaxCellsAcross});
    // Height is rounded up and climb down, so that rounding does not let an agent into a gap too
    // low or onto a step too tall.
    const int height = std::max(CeilToInt(settings.agentHeight / CellHeight), 3);
    const int climb = std::max(FloorToInt(settings.stepHeight / CellHeight), 0);

    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, CeilToInt((max.x - min.x) / cell),
                             CeilToInt((max.z - min.z) / cell), glm::value_ptr(min), glm::value_ptr(max),
                             cell, CellHeight)) {
        return none;
    }
    for (const Shape& solid : solids)
        Rasterize(context, solid, std::cos(glm::radians(settings.maxSlope)), climb, *field);
    // This one makes obstacles within a step of walkable ground walkable too, and the next rules
    // out spans without headroom. In the opposite order, spans already ruled out could come back.
    rcFilterLowHangingWalkableObstacles(&context, climb, *field);
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!rcBuildCompactHeightfield(&context, height, climb, *field, *open)) return none;
    // Has to come before the erosion, so that the agent's radius is kept clear of these solids as
    // well.
    for (const Shape& solid : solids) ClearInside(solid, *open);

    // Anything smaller, such as the top of a desk, is not a place to walk to.
    const int leastArea = CeilToInt(2 / (cell * cell));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each step needs the result of the one before, and the first failure ends the chain. Erosion
    // draws the edges in by the agent's radius, 4 cells for 0.35 at a cell size of 0.1, so that
    // queries can treat the agent as a point. The least area at that cell size is 200 cells.
    const bool built =
        rcErodeWalkableArea(&context, Clamp(CeilToInt(settings.agentRadius / cell), 0, 100), *open) &&
        rcBuildDistanceField(&context, *open) &&
        rcBuildRegions(&context, *open, 0, leastArea, 4 * leastArea) &&
        rcBuildContours(&context, *open, 1, 0, *contours) &&
        rcBuildPolyMesh(&context, *contours, MaxCorners, *mesh) &&
        rcBuildPolyMeshDetail(&context, *mesh, *open, 10 * cell, CellHeight, *detail);
    if (!built || mesh->npolys == 0) return none;
    // Detour's default filter passes over polygons without any flag, so each one needs some bit
    // set.
    std::fill_n(mesh->flags, mesh->npolys, 1);

    dtNavMeshCreateParams parts{};
    parts.verts = mesh->verts;
    parts.vertCount = mesh->nverts;
    parts.polys = mesh->polys;
    parts.polyAreas = mesh->areas;
    parts.polyFlags = mesh->flags;
    parts.polyCount = mesh->npolys;
    parts.nvp = mesh->nvp;
    parts.detailMeshes = detail->meshes;
    parts.detailVerts = detail->verts;
    parts.detailVertsCount = detail->nverts;
    parts.detailTris = detail->tris;
    parts.detailTriCount = detail->ntris;
    parts.walkableClimb = settings.stepHeight;
    parts.cs = cell;
    parts.ch = CellHeight;
    std::copy_n(mesh->bmin, 3, parts.bmin);
    std::copy_n(mesh->bmax, 3, parts.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&parts, &data, &size)) return none;
    Owned<dtNavMesh> result(dtAllocNavMesh(), dtFreeNavMesh);
    // With this flag a successful `init` hands `data` over to the mesh, which frees it. After a
    // failure it still belongs to this function.
    if (dtStatusSucceed(result->init(data, size, DT_TILE_FREE_DATA))) return result;
    dtFree(data);
    return none;
}

}  // namespace

struct WalkableSurface::Polygons {
    /// The polygon is 0 if none is within reach.
    std::pair<dtPolyRef, Vec3> Nearest(Vec3 point, Vec3 reach) const {
        std::pair<dtPolyRef, Vec3> found{};
        query.findNearestPoly(glm::value_ptr(point), glm::value_ptr(reach), &filter, &found.first,
                              glm::value_ptr(found.second));
        return found;
    }

    // Declared before the query, which points to it, so that it is destroyed after it.
    Owned<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

WalkableSurface::WalkableSurface(std::vector<Shape> shapes, const NavigationMesh& settings)
    : solids(std::move(shapes)) {
    Owned<dtNavMesh> mesh = Build(solids, settings);
    if (!mesh) return;
    polygons.reset(new Polygons{std::move(mesh)});
    // This gives 2048 search nodes. A search that runs out of them ends early with a partial path.
    polygons->query.init(polygons->mesh.get(), 4 * MaxPathLength);
}

// Defined where `Polygons` is complete, as the `unique_ptr` needs that to delete it.
WalkableSurface::~WalkableSurface() = default;

// Casts a ray from 0.3 above the point to 0.3 below it. Each hit shortens the ray, so the highest
// surface wins whatever the order of the solids. Without a hit the point stays where it was.
Vec3 WalkableSurface::Settled(Vec3 point) const {
    constexpr float Margin = 0.3f;
    const Ray down{point + Axis::Up * Margin, -Axis::Up};
    float distance = 2 * Margin;
    for (const Shape& solid : solids) {
        if (const auto hit = solid.Raycast(down, distance)) {
            distance = hit->distance;
            point = hit->point;
        }
    }
    return point;
}

std::optional<Vec3> WalkableSurface::Nearest(Vec3 point, Vec3 reach) const {
    if (!polygons) return std::nullopt;
    // The search reaches 0.15 farther up and down, because the polygons float. The settled point
    // is then held to the reach that was asked for.
    const auto [polygon, found] = polygons->Nearest(point, reach + Axis::Up * (3 * CellHeight));
    if (!polygon) return std::nullopt;
    const Vec3 settled = Settled(found);
    return Bounds{point, 2.0f * reach + 1e-3f}.Contains(settled) ? std::optional(settled) : std::nullopt;
}

NavigationPath WalkableSurface::FindPath(Vec3 from, Vec3 to) const {
    if (!polygons) return {};
    const Vec3 reach(3);
    const auto [first, start] = polygons->Nearest(from, reach);
    const auto [last, end] = polygons->Nearest(to, reach);
    if (!first || !last) return {};

    const dtNavMeshQuery& query = polygons->query;
    std::array<dtPolyRef, MaxPathLength> corridor{};
    int length = 0;
    query.findPath(first, last, glm::value_ptr(start), glm::value_ptr(end), &polygons->filter,
                   corridor.data(), &length, MaxPathLength);
    if (length == 0) return {};

    std::vector<Vec3> corners(MaxPathLength);
    int count = 0;
    // If the corridor stops short of the goal, Detour moves the end onto its last polygon.
    query.findStraightPath(glm::value_ptr(start), glm::value_ptr(end), corridor.data(), length,
                           glm::value_ptr(corners.front()), nullptr, nullptr, &count, MaxPathLength);
    if (count == 0) return {};
    corners.resize(count);
    for (Vec3& corner : corners) corner = Settled(corner);
    using enum NavigationPath::Status;
    // When the goal's polygon cannot be reached, `findPath` still gives the corridor to the
    // nearest one it found, so only the last entry tells the two cases apart.
    return {corridor[length - 1] == last ? Complete : Partial, std::move(corners)};
}
