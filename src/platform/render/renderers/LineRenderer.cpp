/*
 * Draws a round cord along a path of points in world space. The base class asks its subclass for
 * `PathPoints` twice over, once for the bounds and once for the mesh, and draws with an identity
 * matrix because the points are already in the world. The curve and the trail keep state that
 * `AfterFrame` brings up to date, while the plain line works out its points on each call.
 */
#include "platform/render/renderers/LineRenderer.h"

#include "platform/content/Type.h"
#include "platform/core/Time.h"
#include "platform/render/models/Shapes.h"

namespace {

constexpr int CurveSteps = 8;

}  // namespace

void PathRenderer::Describe(Type<PathRenderer>& type) {
    type.Base<Renderer>()
        .Field("startWidth", &PathRenderer::startWidth)
        .Field("endWidth", &PathRenderer::endWidth)
        .Field("startColor", &PathRenderer::startColor)
        .Field("endColor", &PathRenderer::endColor);
}

Bounds PathRenderer::WorldBounds() const {
    const std::vector<Vec3> points = PathPoints();
    // The box starts at a point of the path, since one started at the world's origin would stretch
    // to there. An empty path gives a box at the object.
    Bounds bounds{points.empty() ? Owner()->Position() : points.front()};
    for (const Vec3& point : points) bounds.Encapsulate(point);
    // The points run along the middle of the cord, so its thickness has to be added: widths of 0.1
    // and 0.3 add 0.3 on each axis.
    bounds.size += std::max(startWidth, endWidth);
    return bounds;
}

void PathRenderer::DrawInWorld(DrawList& list) {
    cord = Shapes::Cord(PathPoints(), startWidth, endWidth);
    if (cord.indices.empty()) return;
    for (Mesh::Vertex& vertex : cord.vertices) vertex.color = Lerp(startColor, endColor, vertex.uv.y);
    // One section covers all the indices, so a single alpha below 1 at either end decides for the
    // whole cord.
    cord.sections = {{0, startColor.a < 1 || endColor.a < 1, 0, static_cast<uint32_t>(cord.indices.size())}};
    cord.Finish();
    Draw(list, cord, Mat4(1));
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<PathRenderer>()
        .Field("points", &LineRenderer::points)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

std::vector<Vec3> LineRenderer::PathPoints() const {
    std::vector<Vec3> path;
    for (const Vec3& point : points) path.push_back(useWorldSpace ? point : Owner()->ToWorldPoint(point));
    return path;
}

void CurvedLine::Describe(Type<CurvedLine>& type) {
    type.Base<PathRenderer>()
        .Field("controlPoints", &CurvedLine::controlPoints)
        .Field("autoRefresh", &CurvedLine::autoRefresh)
        .Operation("Refresh", &CurvedLine::Refresh);
}

void CurvedLine::Refresh() {
    std::vector<Vec3> through;
    // A reference to nothing is skipped, and the curve runs on between its neighbours.
    for (const Ref<SceneObject> point : controlPoints) {
        if (point) through.push_back(point->Position());
    }
    curve = Shapes::SmoothPath(through, CurveSteps);
}

void CurvedLine::AfterFrame() {
    if (autoRefresh) Refresh();
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<PathRenderer>()
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Operation("Clear", &TrailRenderer::Clear);
}

std::vector<Vec3> TrailRenderer::PathPoints() const {
    // The newest mark may lie up to `minVertexDistance` behind, so the object's present place
    // comes first to keep the trail attached.
    std::vector<Vec3> path = {Owner()->Position()};
    for (const Mark& mark : marks) path.push_back(mark.position);
    return path;
}

// The oldest mark is at the back, so the loop can stop at the first that is young enough. With
// `time` at 0.5, a mark made at 2.0 goes once the clock is past 2.5.
void TrailRenderer::AfterFrame() {
    while (!marks.empty() && Time::Now() - marks.back().time > time) marks.pop_back();
    const Vec3 position = Owner()->Position();
    if (marks.empty() || glm::distance(position, marks.front().position) > minVertexDistance)
        marks.push_front({position, Time::Now()});
}

// Without the clearing, a trail enabled again elsewhere could run back to where it was before.
void TrailRenderer::WhenDisabled() {
    PathRenderer::WhenDisabled();
    Clear();
}
