/*
 * Places points on a spline through waypoints and drives a cart along it. Speed counts waypoints,
 * so the cart covers more ground where they lie further apart.
 */
#include "platform/cameras/Dolly.h"

#include "platform/content/Type.h"
#include "platform/core/Spline.h"
#include "platform/core/Time.h"

void DollyPath::Describe(Type<DollyPath>& type) {
    type.Field("waypoints", &DollyPath::waypoints);
}

float DollyPath::MaxPosition() const {
    return waypoints.empty() ? 0 : static_cast<float>(waypoints.size() - 1);
}

Vec3 DollyPath::PointAt(float position) const {
    return Owner()->ToWorldPoint(waypoints.empty() ? Vec3(0) : PointOnSpline(waypoints, position));
}

void DollyCart::Describe(Type<DollyCart>& type) {
    type.Field("path", &DollyCart::path)
        .Field("position", &DollyCart::position)
        .Field("speed", &DollyCart::speed);
}

void DollyCart::EachFrame() {
    if (!path) return;
    // Three waypoints allow positions from 0 to 2.
    position = Clamp(position + speed * Time::Delta(), 0.0f, path->MaxPosition());
    Owner()->SetPosition(path->PointAt(position));
    constexpr float Nearby = 0.01f;
    // The heading runs from a point just behind to one just ahead. Where both coincide, as on an
    // empty path, the facing stays.
    const Vec3 heading = Normalized(path->PointAt(position + Nearby) - path->PointAt(position - Nearby));
    if (heading != Vec3(0)) Owner()->SetRotation(LookRotation(heading));
}
