/*
 * Builds shapes in world coordinates, with their bounds, and finds where rays enter them. Each
 * factory fills the fields that its kind uses, and Shape::Raycast picks the routine by kind; a
 * mesh runs the triangle routine on its triangles and keeps the nearest hit. A thickness enlarges
 * the box or the capsule's radius, or shifts the triangle's plane towards the ray, so a thick ray
 * becomes a thin one against a larger solid.
 */
#include "platform/physics/Shape.h"

namespace {

using Hit = std::optional<SurfaceHit>;

Hit Nearer(const Hit& a, const Hit& b) {
    return !a || (b && b->distance < a->distance) ? b : a;
}

Hit RayToBox(const Ray& ray, Vec3 center, Quat rotation, Vec3 halfSize) {
    const Quat inverse = glm::conjugate(rotation);
    const Vec3 origin = inverse * (ray.origin - center);
    const Vec3 direction = inverse * ray.direction;
    float enter = -INFINITY;
    float leave = INFINITY;
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to these two faces, the ray is either between them all the way or never.
        // Skipping the axis also avoids dividing by almost 0.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        // `side` is the face where the ray leaves, and -side the one where it enters. With half
        // size 1, origin -3 and direction 1, it enters at 2 and leaves at 4.
        const float side = std::copysign(halfSize[axis], direction[axis]);
        leave = std::min(leave, (side - origin[axis]) / direction[axis]);
        if (const float near = (-side - origin[axis]) / direction[axis]; near > enter) {
            enter = near;
            normal = {};
            normal[axis] = -std::copysign(1.0f, direction[axis]);
        }
    }
    // Below 0, the ray starts inside or the box lies behind it. Entering one pair of faces after
    // leaving another means a miss.
    if (enter < 0 || enter > leave) return std::nullopt;
    return SurfaceHit{ray.At(enter), rotation * normal, enter};
}

/// The first t at which `offset` + t × `direction` is `radius` long, coming from outside.
std::optional<float> Reach(Vec3 offset, Vec3 direction, float radius) {
    const float pace = glm::dot(direction, direction);
    // A ray along a capsule's axis has no motion across it, and ends up here; the end spheres then
    // decide.
    if (pace < 1e-12f) return std::nullopt;
    const float closest = -glm::dot(offset, direction) / pace;
    const Vec3 miss = offset + direction * closest;
    const float room = radius * radius - glm::dot(miss, miss);
    if (room < 0) return std::nullopt;
    // The smaller of the two solutions, where the ray goes in. From offset -3 at pace 1 towards
    // radius 1, `closest` is 3 and `room` 1, so t is 2. Dividing by the pace keeps t valid for a
    // direction that is not of unit length, such as one with its part along the axis removed.
    const float t = closest - std::sqrt(room / pace);
    return t >= 0 ? std::optional(t) : std::nullopt;
}

Hit RayToCapsule(const Ray& ray, Vec3 from, Vec3 to, float radius) {
    const Vec3 axis = Normalized(to - from);
    const float length = glm::dot(to - from, axis);
    const auto fromCore = [&](Vec3 point) {
        return point - from - axis * Clamp(glm::dot(point - from, axis), 0.0f, length);
    };
    if (glm::length(fromCore(ray.origin)) < radius) return std::nullopt;

    const auto across = [&](Vec3 v) { return v - axis * glm::dot(v, axis); };
    std::optional<float> first = Reach(across(ray.origin - from), across(ray.direction), radius);
    const float along = first ? glm::dot(ray.At(*first) - from, axis) : 0;
    // The first try is against an endless cylinder. A hit beyond either end is not on the
    // capsule's side, so the spheres at the two ends are tried instead and the nearer one counts.
    if (!first || along < 0 || along > length) {
        first = Reach(ray.origin - from, ray.direction, radius);
        const auto other = Reach(ray.origin - to, ray.direction, radius);
        if (other && (!first || *other < *first)) first = other;
    }
    if (!first) return std::nullopt;
    return SurfaceHit{ray.At(*first), Normalized(fromCore(ray.At(*first))), *first};
}

/// From either side.
Hit RayToTriangle(const Ray& ray, const Triangle& corners, float thickness) {
    const Vec3 area = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    if (glm::dot(area, area) < 1e-20f) return std::nullopt;
    // Turned against the ray, so that both sides can be hit and the thickness lies on the side it
    // comes from.
    const Vec3 normal = glm::normalize(glm::dot(area, ray.direction) > 0 ? -area : area);
    const auto distance = ray.DistanceToPlane(corners[0] + normal * thickness, normal);
    if (!distance) return std::nullopt;
    const Vec3 point = ray.At(*distance);
    // A little slack, so that no ray slips between two neighbours.
    const float slack = -1e-4f * glm::dot(area, area);
    // Each product divided by the squared length of `area` is the point's weight for one corner,
    // so the slack is a weight of -0.0001 whatever the triangle's size.
    for (size_t i = 0; i < 3; ++i) {
        if (glm::dot(glm::cross(corners[(i + 1) % 3] - corners[i], point - corners[i]), area) < slack)
            return std::nullopt;
    }
    return SurfaceHit{point, normal, *distance};
}

}  // namespace

Shape Shape::Box(Vec3 center, Quat rotation, Vec3 size) {
    const Vec3 extent = glm::abs(size);
    // Turned about the origin first and moved afterwards, since turning it in place would swing
    // its centre around the origin.
    Bounds bounds = Bounds{{}, extent}.Transformed(glm::mat4_cast(rotation));
    bounds.center = center;
    return {.kind = Kind::Box, .bounds = bounds, .rotation = rotation, .halfSize = extent * 0.5f};
}

Shape Shape::Capsule(Vec3 from, Vec3 to, float radius) {
    radius = std::max(radius, 0.0f);
    return {.kind = Kind::Capsule,
            .bounds = Bounds::Between(glm::min(from, to) - radius, glm::max(from, to) + radius),
            .radius = radius,
            .points = {from, to}};
}

Shape Shape::Face(const Triangle& corners) {
    const auto& [a, b, c] = corners;
    return {.kind = Kind::Triangle,
            .bounds = Bounds::Between(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))),
            .points = corners};
}

Shape Shape::Mesh(std::vector<Triangle> triangles) {
    // Starts at a real corner, so that the bounds do not stretch to the origin. An empty mesh gets
    // bounds of no size there.
    Bounds bounds{triangles.empty() ? Vec3() : triangles[0][0], {}};
    for (const Triangle& triangle : triangles) bounds.Encapsulate(Face(triangle).bounds);
    return {.kind = Kind::Mesh,
            .bounds = bounds,
            .triangles = std::make_shared<const std::vector<Triangle>>(std::move(triangles))};
}

std::optional<SurfaceHit> Shape::Raycast(const Ray& ray, float maxDistance, float thickness) const {
    Hit hit;
    switch (kind) {
        case Kind::Box: hit = RayToBox(ray, bounds.center, rotation, halfSize + thickness); break;
        case Kind::Capsule: hit = RayToCapsule(ray, points[0], points[1], radius + thickness); break;
        case Kind::Triangle: hit = RayToTriangle(ray, points, thickness); break;
        case Kind::Mesh: {
            // The size is the full width, so the thickness counts twice; the extra 0.01 a side
            // gives even a flat mesh some depth.
            const Bounds around{bounds.center, bounds.size + 2 * (thickness + 0.01f)};
            // RayToBox reports no hit from inside, hence the separate test of the origin.
            if (!around.Contains(ray.origin) && !RayToBox(ray, around.center, {}, around.Extents())) break;
            for (const Triangle& triangle : *triangles)
                hit = Nearer(hit, RayToTriangle(ray, triangle, thickness));
        }
    }
    return hit && hit->distance <= maxDistance ? hit : std::nullopt;
}
