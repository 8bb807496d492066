#pragma once

#include "platform/core/Layers.h"
#include "platform/render/Camera.h"

/// Points its object where the floating stick says: at rest the middle of the screen, fully over its edge.
class LanternController final : public Component {
public:
    /// Aim without being asked to.
    bool debug = false;
    /// The main camera, unless content names another.
    Ref<Camera> cam;
    float minDistance = 0;
    float maxDistance = 40;
    /// Is moved to where the light falls.
    Ref<SceneObject> target;
    LayerMask layerMask;
    /// Moves the start of the aiming ray.
    Vec3 offsetPosition{0, 1, 0};
    Vec3 multiplier{1};

    static void Describe(Type<LanternController>& type);

    void StartAiming() { aim = true; }
    void StopAiming() { aim = false; }
    void RotateToMouseDirection(Vec3 destination);

    void WhenStarted() override;
    void EachFrame() override;

private:
    /// The last aim, and where it last met something.
    Ray ray;
    Vec3 direction;
    Quat rotation;
    Vec3 lastPoint;
    bool aim = false;
};
