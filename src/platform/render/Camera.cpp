/*
 * Turns a camera's settings into matrices and converts points between the world, the viewport and
 * the screen. HalfViewAt is the base of it all: the projection, the conversions and the rays take
 * the size of the view from it, so they agree with each other. Enabled cameras stand in a shared
 * roster, from which All and Main choose.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/content/Type.h"
#include "platform/core/PerRun.h"
#include "platform/core/Roster.h"
#include "platform/input/Screen.h"

namespace {

constexpr float DesignedAspect = 9.0f / 16;
constexpr float LeastSize = 1e-4f;

PerRun<Roster<Camera>> cameras;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("keepWidth", &Camera::keepWidth)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("renderingPath", &Camera::renderingPath)
        .Field("drawsSky", &Camera::drawsSky)
        .Field("skyTop", &Camera::skyTop)
        .Field("skyBottom", &Camera::skyBottom)
        .Field("haze", &Camera::haze)
        .Field("ambientSky", &Camera::ambientSky)
        .Field("ambientGround", &Camera::ambientGround);
}

// All is sorted by depth, so the first match is also the one that draws first.
Ref<Camera> Camera::Main() {
    const std::vector<Ref<Camera>> all = All();
    for (const Ref<Camera> camera : all) {
        if (camera->Owner()->tag == "MainCamera") return camera;
    }
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> all;
    cameras->ForEach([&](Camera& camera) { all.emplace_back(&camera); });
    // Stable, so cameras of equal depth keep the roster's order.
    std::ranges::stable_sort(all, {}, [](Ref<Camera> camera) { return camera->depth; });
    return all;
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Vec2 Camera::HalfViewAt(float distance) const {
    float height = orthographic
                       ? std::max(orthographicSize, LeastSize)
                       : distance * std::tan(glm::radians(std::clamp(fieldOfView, 0.1f, 179.0f)) / 2);
    // At an aspect of 0.45 the factor is 0.5625 / 0.45 = 1.25. A half height of 5 becomes 6.25 and
    // the half width 2.81, just as at 9:16.
    if (keepWidth) height *= std::max(1.0f, DesignedAspect / Aspect());
    return {height * Aspect(), height};
}

Mat4 Camera::ViewMatrix() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner()->Rotation())), -Owner()->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    // A perspective near plane at zero or behind the camera would break the projection, and so
    // would a far plane that is not beyond it.
    const float near = orthographic ? nearClip : std::max(nearClip, LeastSize);
    const float far = std::max(farClip, near + 0.01f);
    const Vec2 half = HalfViewAt(near);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = ViewMatrix() * Vec4(world, 1);
    // Avoids dividing by zero in the camera's own plane. Behind a perspective camera the half view
    // is negative and mirrors x and y, so check z before using them.
    const Vec2 half = HalfViewAt(std::abs(seen.z) < LeastSize ? LeastSize : seen.z);
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Undoes WorldToViewportPoint: 0 to 1 becomes -1 to 1, then scales by the half view at that
    // distance.
    const Vec3 seen((Vec2(viewport) * 2.0f - 1.0f) * HalfViewAt(viewport.z), viewport.z);
    return Owner()->Position() + Owner()->Rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(screen / Vec3(Screen::Size(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // The half view at distance 1 gives the slope of the ray. Orthographic rays are all parallel
    // to the camera's forward.
    const Vec2 aside = orthographic ? Vec2(0) : (viewport * 2.0f - 1.0f) * HalfViewAt(1);
    return {ViewportToWorldPoint({viewport, nearClip}), Owner()->Rotation() * glm::normalize(Vec3(aside, 1))};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(screen / Screen::Size());
}

void Camera::WhenEnabled() {
    cameras->Add(this);
}

void Camera::WhenDisabled() {
    cameras->Remove(this);
}
