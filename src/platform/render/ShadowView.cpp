/*
 * Fits an orthographic view along the sun's direction to the shadows a camera can see. It finds
 * the depths at which the camera's view crosses the seen box, turns that slice into the sun's
 * axes, cuts its sides to the casters, and snaps size and place to steps.
 */
#include "platform/render/ShadowView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace {

constexpr float SizeStep = 1.2f;
/// Shadows fade out at the rim of the map.
constexpr float Margin = 1.05f;

const Vec2 ViewCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

/// The distances in front of the camera between which its view passes through `box`.
Vec2 DepthsOf(const Bounds& box, const Camera& camera) {
    const Bounds ahead = box.Transformed(camera.ViewMatrix());
    const Vec2 whole(std::max(ahead.Min().z, camera.nearClip), std::min(ahead.Max().z, camera.farClip));

    // Where all four edges of the view pass through the box, it begins no sooner than the first does.
    float nearest = whole.y;
    float farthest = whole.x;
    for (const Vec2& corner : ViewCorners) {
        const Vec3 origin = camera.ViewportToWorldPoint({corner, 0});
        // The step spans a depth of 1, so the crossings below are themselves depths. The tiny
        // addition keeps an edge parallel to a side of the box from dividing by zero.
        const Vec3 step = camera.ViewportToWorldPoint({corner, 1}) - origin + 1e-6f;
        const Vec3 low = glm::min((box.Min() - origin) / step, (box.Max() - origin) / step);
        const Vec3 high = glm::max((box.Min() - origin) / step, (box.Max() - origin) / step);
        const float enters = std::max({low.x, low.y, low.z, whole.x});
        const float leaves = std::min({high.x, high.y, high.z});
        // An edge that misses says nothing about the middle of the view: a small box straight
        // ahead is missed by all four. The box's whole range is used then.
        if (enters > leaves) return whole;
        nearest = std::min(nearest, enters);
        farthest = std::max(farthest, leaves);
    }
    return {nearest, std::min(farthest, whole.y)};
}

}  // namespace

ShadowView ShadowView::Fit(const Camera& camera, const Light& sun, const Bounds& seen, const Bounds& casters,
                           int texels) {
    const Mat4 worldToSun = glm::mat4_cast(glm::conjugate(sun.Owner()->Rotation()));
    const Vec2 depths = DepthsOf(seen, camera);
    const auto fromSun = [&](Vec2 corner, float depth) {
        return Vec3(worldToSun * Vec4(camera.ViewportToWorldPoint({corner, depth}), 1));
    };
    Bounds view{fromSun({}, depths.x)};
    for (const Vec2& corner : ViewCorners) {
        view.Encapsulate(fromSun(corner, depths.x));
        view.Encapsulate(fromSun(corner, std::min(depths.y, depths.x + sun.shadowDistance)));
    }

    const Bounds casting = casters.Transformed(worldToSun);
    const Vec2 low = glm::max(view.Min(), casting.Min());
    const Vec2 high = glm::min(view.Max(), casting.Max());
    // The floor of 0.1 keeps the logarithm finite where view and casters do not overlap and the
    // difference is zero or negative.
    const Vec2 needed = glm::max(high - low, 0.1f) * Margin;
    // Rounds up to a power of 1.2: a need of 10 becomes 1.2^13, about 10.7, and stays there until
    // it outgrows that.
    const Vec2 size = glm::pow(Vec2(SizeStep), glm::ceil(glm::log(needed) / std::log(SizeStep)));
    const Vec2 texel = size / static_cast<float>(texels);
    const Vec2 corner = glm::round((low + high - size) * 0.5f / texel) * texel;
    // Starts at the casters and not at the view, as something between the sun and the view still
    // casts into it.
    const float nearest = std::floor(casting.Min().z) - 1;
    const float farthest = std::max(std::ceil(view.Max().z), nearest) + 1;
    return {glm::orthoLH_NO(corner.x, corner.x + size.x, corner.y, corner.y + size.y, nearest, farthest) *
                worldToSun,
            std::max(texel.x, texel.y)};
}
