#pragma once

#include "characters/camera/CameraMotor.h"
#include "characters/camera/CameraShake.h"

namespace Tessarin::Camera {

/// Moves the camera on its object after one motor at a time, and shakes it. Without a motor it does neither.
class CameraController final : public Component {
public:
    struct CameraSmoothTime {
        static void Describe(Type<CameraSmoothTime>& type);

        float positionDuration = 0.1f;
        float rotationDuration = 0.1f;
        Vec3 positionVelocity;
        Vec3 rotationVelocity;
    };

    Ref<CameraMotor> currentCameraMotor;
    CameraSmoothTime cameraSmoothTime;

    static void Describe(Type<CameraController>& type);
    /// The one on the hooked camera, or none.
    static Ref<CameraController> Hooked();

    /// Blends over `duration`, or cuts for 0. None, and the current motor, change nothing.
    void ChangeCameraMotor(Ref<CameraMotor> motor, float duration = 0);

    void AddShake(const CameraShake& shake);
    void SetSustainShake(const CameraShake& shake) { sustainShake = shake; }
    void StopSustainShake(float fadeTime);

    void WhenCreated() override;
    void WhenStarted() override;
    void AfterFrame() override;

private:
    Ref<ICameraMotorType> MotorType() const;
    void CutToMotor();
    void BeginTransition(float duration);
    void Follow(ICameraMotorType& motor);
    void Look(Vec3 direction);
    void Shake();
    void Unshake();

    float transitionTime = 0;
    float transitionDuration = 0;
    Vec3 transitionInitPosition;
    Vec3 transitionInitDirection;
    /// The one that has been told that it is in use.
    Ref<ICameraMotorType> enabledMotor;

    std::optional<CameraShake> sustainShake;
    std::vector<CameraShake> shakes;
    /// The local placement without the last frame's shake, which would otherwise feed into the smoothing.
    std::optional<std::pair<Vec3, Quat>> steady;
};

}  // namespace Tessarin::Camera
