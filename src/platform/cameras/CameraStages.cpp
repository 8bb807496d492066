/*
 * Builds up a virtual camera's pose in stages, where each `Apply` changes what the earlier ones
 * left. Following and framing place the camera, the composer aims from the place they reached, and
 * offset and noise are added on top of that aim. The damped stages go only `CameraStep::Share` of
 * the remaining way in a frame. Framing and aiming share the helpers that turn a lens into the
 * extent of the picture.
 */
#include "platform/cameras/CameraStages.h"

#include "platform/cameras/TargetGroup.h"
#include "platform/content/Type.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"

namespace {

// The clamp keeps the tangent positive and finite, so it can be divided by.
float HalfHeight(float fieldOfView) {
    return std::tan(glm::radians(Clamp(fieldOfView, 1.0f, 179.0f) / 2));
}

/// The picture's width and height, as multiples of the height that a lens asks for.
Vec2 PictureShape() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Vec2(1);
    const float asked = camera->orthographic ? camera->orthographicSize : HalfHeight(camera->fieldOfView);
    // Dividing by the lens's own height leaves just the shape, which can then be scaled by another
    // lens. A half view of 8 by 4 for an asked height of 4 gives 2 by 1. Without a usable size the
    // picture counts as square.
    return asked > 0 ? camera->HalfViewAt(1) / asked : Vec2(1);
}

/// Half the picture's width and height, one unit in front of the camera.
Vec2 HalfView(const CameraLens& lens) {
    return PictureShape() * HalfHeight(lens.fieldOfView);
}

}  // namespace

float CameraStep::Share(float damping) const {
    constexpr float LeftWhenSettled = 0.01f;
    // One hundredth of the way is left after `damping` seconds, whatever the frame rate. With a
    // damping of 1 and a delta of 0.5 the share is 0.9; a second such step leaves 0.1 of 0.1,
    // which is 0.01.
    return fresh || damping <= 0 ? 1 : 1 - std::pow(LeftWhenSettled, delta / damping);
}

void CameraFollow::Describe(Type<CameraFollow>& type) {
    type.Field("offset", &CameraFollow::offset)
        .Field("space", &CameraFollow::space)
        .Field("damping", &CameraFollow::damping);
}

void CameraFollow::Apply(CameraPose& pose, const CameraStep& step) {
    const Ref<SceneObject> target = step.camera.follow;
    if (!target) return;
    // The way is measured in the axes of the offset, so that each part of `damping` acts along its
    // own axis, and is turned back into world axes when it is added.
    const Quat axes = space == Space::Self ? target->Rotation() : Quat();
    const Vec3 way = glm::inverse(axes) * (target->Position() - pose.position) + offset;
    pose.position += axes * (way * Vec3(step.Share(damping.x), step.Share(damping.y), step.Share(damping.z)));
}

void CameraFraming::Describe(Type<CameraFraming>& type) {
    type.Field("fill", &CameraFraming::fill)
        .Field("minDistance", &CameraFraming::minDistance)
        .Field("maxDistance", &CameraFraming::maxDistance)
        .Field("damping", &CameraFraming::damping);
}

void CameraFraming::Apply(CameraPose& pose, const CameraStep& step) {
    const Ref<SceneObject> target = step.camera.follow;
    if (!target) return;
    const Vec3 centre = target->Position();
    // `view` and `shape` are divisors below, so the share must stay above 0.
    const float room = std::max(fill, 0.01f);
    const Vec2 view = HalfView(pose.lens) * room;
    const Vec2 shape = PictureShape() * room;
    float distance = minDistance;
    float neededSize = pose.lens.orthographicSize;
    if (const Ref<TargetGroup> group = target->Get<TargetGroup>()) {
        for (const TargetGroup::Member& member : group->members) {
            if (!member.Counts()) continue;
            const Vec3 seen = glm::inverse(pose.rotation) * (member.target->Position() - centre);
            const Vec2 reach = glm::abs(Vec2(seen)) + member.radius;
            // A member lies `distance + seen.z` in front of the camera, where half the view is
            // `view` times that depth. Covering `reach` thus takes a distance of `reach / view -
            // seen.z`: a reach of 6, a view of 0.5 and a `seen.z` of 2 need 10, since 12 * 0.5 is
            // 6.
            distance = std::max({distance, reach.x / view.x - seen.z, reach.y / view.y - seen.z});
            neededSize = std::max({neededSize, reach.x / shape.x, reach.y / shape.y});
        }
    }
    // `maxDistance` has the last word, even if members then fall outside the picture.
    const Vec3 place = centre - pose.rotation * Axis::Forward * std::min(distance, maxDistance);
    pose.position = Lerp(pose.position, place, step.Share(damping));
    // `size` carries the damped value from frame to frame, and 0 means that there is none yet. The
    // incoming lens size is the least that is aimed for.
    size = size > 0 ? Lerp(size, neededSize, step.Share(damping)) : neededSize;
    pose.lens.orthographicSize = size;
}

void CameraComposer::Describe(Type<CameraComposer>& type) {
    type.Field("trackedOffset", &CameraComposer::trackedOffset)
        .Field("screenX", &CameraComposer::screenX)
        .Field("screenY", &CameraComposer::screenY)
        .Field("damping", &CameraComposer::damping);
}

void CameraComposer::Apply(CameraPose& pose, const CameraStep& step) {
    if (!step.camera.lookAt) return;
    const Vec3 toTarget = Normalized(step.camera.lookAt->Position() + trackedOffset - pose.position);
    // A target at the camera's own position gives no direction, so the facing stays.
    if (toTarget == Vec3(0)) return;
    // The pitch and yaw, with no roll, that turn the ray through the screen point onto the target.
    const Vec3 ray = Normalized(Vec3((Vec2(screenX, screenY) * 2.0f - 1.0f) * HalfView(pose.lens), 1));
    // Pitch turns the ray about the x axis, which keeps its length in the y-z plane. The turned
    // ray must have the target's y, which gives `elevation`; its z is then `upright *
    // cos(elevation)`, from which the yaw follows. For the middle of the screen the ray is (0, 0,
    // 1), and the pitch is simply minus the elevation.
    const float upright = std::hypot(ray.y, ray.z);
    // Near the vertical, `toTarget.y` can exceed `upright`, and the clamp then settles for the
    // steepest angle that the ray can reach.
    const float elevation = std::asin(Clamp(toTarget.y / upright, -1.0f, 1.0f));
    const float pitch = std::atan2(ray.y, ray.z) - elevation;
    const float yaw = std::atan2(toTarget.x, toTarget.z) - std::atan2(ray.x, upright * std::cos(elevation));
    CameraPose aimed = pose;
    aimed.rotation = FromEuler(glm::degrees(Vec3(pitch, yaw, 0)));
    pose = pose.BlendedTo(aimed, step.Share(damping));
}

void CameraOffset::Describe(Type<CameraOffset>& type) {
    type.Field("offset", &CameraOffset::offset);
}

void CameraOffset::Apply(CameraPose& pose, const CameraStep&) {
    // The facing is kept, so the target slides across the picture by the offset.
    pose.position += pose.rotation * offset;
}

void CameraNoise::Describe(Type<CameraNoise>& type) {
    type.Field("amplitudeGain", &CameraNoise::amplitudeGain)
        .Field("frequency", &CameraNoise::frequency)
        .Field("angles", &CameraNoise::angles)
        .Field("shift", &CameraNoise::shift);
}

void CameraNoise::Apply(CameraPose& pose, const CameraStep& step) {
    if (amplitudeGain == 0) return;
    // Adding up the phase, rather than multiplying total time, keeps the sway from jumping when
    // `frequency` changes.
    phase += frequency * step.delta;
    // Each row is a separate track through the noise, so the axes do not swing alike. A noise
    // value of 0.75 at a gain of 1 gives 0.5, half of the furthest swing.
    const auto swing = [&](float row) {
        const Vec3 noise{Noise(phase, row), Noise(phase, row + 7), Noise(phase, row + 13)};
        return (noise * 2.0f - 1.0f) * amplitudeGain;
    };
    // The shift comes before the turn, so it runs along axes that this frame's sway has not yet
    // tilted.
    pose.position += pose.rotation * (swing(20.4f) * shift);
    pose.rotation *= FromEuler(swing(0.4f) * angles);
}
