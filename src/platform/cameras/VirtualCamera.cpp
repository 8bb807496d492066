/*
 * Keeps a roster of the enabled cameras and works out each one's pose on the first request in a
 * frame. `Pose` starts from the object's placement, lets the object's enabled stages change it in
 * three passes, and remembers the result with the frame's number. `AdvanceAll` asks every camera
 * for its pose, so a later request in that frame finds it ready.
 */
#include "platform/cameras/VirtualCamera.h"

#include "platform/cameras/CameraStages.h"
#include "platform/content/Type.h"
#include "platform/core/Roster.h"
#include "platform/core/Time.h"

namespace {
PerRun<Roster<VirtualCamera>> cameras;
}

void CameraLens::Describe(Type<CameraLens>& type) {
    type.Field("fieldOfView", &CameraLens::fieldOfView)
        .Field("orthographicSize", &CameraLens::orthographicSize);
}

CameraPose CameraPose::BlendedTo(const CameraPose& other, float t) const {
    if (t >= 1) return other;
    // Between two level cameras the horizon stays level, which the shortest turn does not promise.
    const Quat turned = Slerp(rotation, other.rotation, t);
    const Vec3 right = Lerp(rotation * Axis::Right, other.rotation * Axis::Right, t);
    const Vec3 forward = turned * Axis::Forward;
    // Near vertical, a forward direction alone hardly fixes the horizon, so the plain turn is kept
    // there.
    const bool level = std::abs(right.y) < 1e-3f && std::abs(forward.y) < 0.99f;
    return {Lerp(position, other.position, t),
            level ? LookRotation(forward) : turned,
            {Lerp(lens.fieldOfView, other.lens.fieldOfView, t),
             Lerp(lens.orthographicSize, other.lens.orthographicSize, t)}};
}

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lens", &VirtualCamera::lens);
}

Ref<VirtualCamera> VirtualCamera::Foremost() {
    VirtualCamera* best = nullptr;
    cameras->ForEach([&](VirtualCamera& camera) {
        // `>=` lets the later camera in the roster win a tie: priorities 10, 20, 20 give the
        // third.
        if (!best || camera.priority >= best->priority) best = &camera;
    });
    return best;
}

void VirtualCamera::AdvanceAll() {
    cameras->ForEach([](VirtualCamera& camera) { camera.Pose(); });
}

const CameraPose& VirtualCamera::Pose() {
    const int64_t frame = Time::Frame();
    if (posedInFrame == frame) return pose;
    // The last value is true if the previous frame was missed. After enabling, -2 makes it true
    // even in frame 0, where -1 would not.
    const CameraStep step{*this, Time::Delta(), posedInFrame != frame - 1};
    // Set before the stages run, so a stage that asks for this same pose gets the unfinished one
    // instead of endless recursion.
    posedInFrame = frame;

    SceneObject& object = *Owner();
    pose = {object.Position(), object.Rotation(), lens};
    const auto run = [&](CameraStage::Turn turn) {
        bool ran = false;
        for (const Ref<Component> component : object.Components()) {
            CameraStage* stage = component.As<CameraStage>().Get();
            if (!stage || !stage->IsEnabled() || stage->TakesTurn() != turn) continue;
            stage->Apply(pose, step);
            ran = true;
        }
        return ran;
    };
    // The position is written back before aiming starts, so aiming stages find the object in its
    // new place. What the last pass changes goes into `pose` alone, not into the object from which
    // the next frame starts.
    if (run(CameraStage::Turn::Move)) object.SetPosition(pose.position);
    if (run(CameraStage::Turn::Aim)) object.SetRotation(pose.rotation);
    run(CameraStage::Turn::Touch);
    return pose;
}

void VirtualCamera::WhenEnabled() {
    posedInFrame = -2;
    cameras->Add(this);
}

void VirtualCamera::WhenDisabled() {
    cameras->Remove(this);
}
