#pragma once

#include "platform/core/SceneObject.h"

struct CameraLens {
    /// Degrees from the bottom of the picture to its top.
    float fieldOfView = 60;
    /// Half the picture's height in world units, while the real camera is orthographic.
    float orthographicSize = 5;

    static void Describe(Type<CameraLens>& type);
};

/// Where a camera is and what it sees through.
struct CameraPose {
    Vec3 position;
    Quat rotation;
    CameraLens lens;

    CameraPose BlendedTo(const CameraPose& other, float t) const;
};

/// A point of view that a `CameraBrain` may give to the real camera. It is its object's placement, changed
/// by the `CameraStage`s on that object.
class VirtualCamera : public Component {
public:
    /// The highest is shown; among equals, the one enabled last.
    int priority = 10;
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;
    CameraLens lens;

    static void Describe(Type<VirtualCamera>& type);

    /// The running camera that comes first, or none.
    static Ref<VirtualCamera> Foremost();
    /// Moves every running camera on, so that its damping has settled by the time it is shown.
    static void AdvanceAll();

    /// The pose of this frame. The first call in a frame runs the stages.
    const CameraPose& Pose();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    CameraPose pose;
    int64_t posedInFrame = -2;
};
