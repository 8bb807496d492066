#pragma once

#include "characters/camera/CameraMotor.h"
#include "platform/core/Layers.h"
#include "scripting/targets/TargetSceneObject.h"

namespace Tessarin::Camera {

/// A motor whose view the player turns with the pointer, while it is in use.
class SteeredMotor : public ICameraMotorType {
public:
    NESTED_ENUM(OrbitInput, MouseMove, HoldLeftMouse, HoldRightMouse, HoldMiddleMouse);

    /// Degrees for each unit of the mouse's axes.
    Vec2 sensitivity{3, 3};
    /// Above 0 looks down.
    float minPitch = -60;
    float maxPitch = 70;

    static void Describe(Type<SteeredMotor>& type);

    /// Degrees to the right, and down.
    void AddRotation(float yawBy, float pitchBy);

    void DisableMotor() override { inUse = false; }
    Vec3 GetDirection(const CameraController&, bool) final { return View() * Axis::Forward; }
    bool UseSmoothPosition() const final { return false; }
    bool UseSmoothRotation() const final { return false; }

protected:
    SteeredMotor() = default;

    void Begin(Vec3 direction);
    void Steer(OrbitInput input);
    Quat View() const { return FromEuler({pitch, yaw, 0}); }

    bool inUse = false;

private:
    float yaw = 0;
    float pitch = 0;
};

/// Orbits a target.
class CameraMotorTypeAdventure final : public SteeredMotor {
public:
    NESTED_ENUM(InitDirection, TargetDirection, MotorDirection, CameraDirection);
    static constexpr const char* NAME = "Adventure Camera";

    TargetSceneObject target{TargetSceneObject::Target::Player};
    /// From the target to the centre of the orbit, in the world's axes; and from there on, in the view's.
    Vec3 targetOffset{0, 1.2f, 0};
    Vec3 pivotOffset;
    InitDirection initDirection = InitDirection::TargetDirection;

    bool allowOrbitInput = true;
    OrbitInput orbitInput = OrbitInput::MouseMove;

    bool allowZoom = true;
    /// The distance now, and its limits.
    float zoom = 5;
    Vec2 zoomLimits{1, 10};
    float zoomSensitivity = 5;

    bool avoidWallClip = true;
    float wallClipRadius = 0.3f;
    LayerMask wallClipLayerMask;

    static void Describe(Type<CameraMotorTypeAdventure>& type);

    void EnableMotor() override;
    void UpdateMotor() override;
    Vec3 GetPosition(const CameraController&, bool withoutSmoothing) override;

private:
    /// How much of the way out from `center` is clear.
    float ClearShare(Vec3 center, Vec3 way, Ref<SceneObject> followed) const;

    float reach = 1;
    float reachSpeed = 0;
};

/// Sees through the player's eyes.
class CameraMotorTypeFirstPerson final : public SteeredMotor {
public:
    NESTED_ENUM(ModelManipulator, None, Hide3DModel, StiffSpineAnimation);
    static constexpr const char* NAME = "First Person Camera";

    /// From the player's feet, in its axes.
    Vec3 positionOffset{0, 2, 0};
    OrbitInput rotateInput = OrbitInput::MouseMove;
    /// The head's bob at a run: the seconds of one step, and how far it goes.
    float period = 0.5f;
    Vec3 amount{0.05f, 0.05f, 0.01f};
    ModelManipulator modelManipulator = ModelManipulator::StiffSpineAnimation;

    static void Describe(Type<CameraMotorTypeFirstPerson>& type);

    void EnableMotor() override;
    void DisableMotor() override;
    void UpdateMotor() override;
    Vec3 GetPosition(const CameraController&, bool withoutSmoothing) override;

private:
    /// Undoes the last one first.
    void Manipulate(ModelManipulator wanted);

    ModelManipulator applied = ModelManipulator::None;
    float bobPhase = 0;
    float bobShare = 0;
};

}  // namespace Tessarin::Camera
