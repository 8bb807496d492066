#pragma once

#include "characters/camera/CameraMotor.h"
#include "platform/tween/Ease.h"
#include "scripting/targets/TargetPosition.h"
#include "scripting/targets/TargetSceneObject.h"

// The motors that the scene alone places. Their selectors are resolved for the motor's object.
namespace Tessarin::Camera {

/// Stays at its object.
class CameraMotorTypeFixed : public ICameraMotorType {
public:
    static constexpr const char* NAME = "Fixed Camera";

    TargetDirection lookAt;

    static void Describe(Type<CameraMotorTypeFixed>& type);

    Vec3 GetDirection(const CameraController&, bool) override { return lookAt.GetDirection(Owner()); }
};

/// Puts the camera at a child "Motor Head" that moves, and looks from there.
class HeadedMotor : public ICameraMotorType {
public:
    TargetDirection lookAt{TargetDirection::Target::Player};

    static void Describe(Type<HeadedMotor>& type);

    void UpdateMotor() final { Head(); }
    Vec3 GetPosition(const CameraController&, bool) final { return Head()->Position(); }
    Vec3 GetDirection(const CameraController&, bool) final { return lookAt.GetDirection(Head()); }

protected:
    HeadedMotor() = default;

    virtual Vec3 HeadPosition() const = 0;

private:
    /// Brought up to date.
    Ref<SceneObject> Head();

    Ref<SceneObject> motorHead;
};

/// Slides towards `cameraEndPoint` as far as the target has come along `targetPoints`. All are in the world.
class CameraMotorTypeRailway final : public HeadedMotor {
public:
    static constexpr const char* NAME = "Railway Camera";

    TargetSceneObject target{TargetSceneObject::Target::Player};
    Vec3 cameraEndPoint{5, 0, 0};
    std::array<Vec3, 2> targetPoints{{{0, -5, 0}, {5, -5, 0}}};

    static void Describe(Type<CameraMotorTypeRailway>& type);

private:
    Vec3 HeadPosition() const override;
};

/// Keeps `anchorOffset`, in the world's axes, from its anchor.
class CameraMotorTypeFollow final : public HeadedMotor {
public:
    static constexpr const char* NAME = "Follow Camera";

    TargetSceneObject anchor{TargetSceneObject::Target::Player};
    Vec3 anchorOffset{0, 5, -6};

    static void Describe(Type<CameraMotorTypeFollow>& type);

private:
    Vec3 HeadPosition() const override;
};

/// Travels to `cameraEndPoint`, in the world, each time that it is taken into use.
class CameraMotorTypeTween final : public HeadedMotor {
public:
    static constexpr const char* NAME = "Tween Camera";

    Vec3 cameraEndPoint{5, 0, 0};
    float duration = 3;
    Ease easing = Ease::QuadInOut;

    static void Describe(Type<CameraMotorTypeTween>& type);

    void EnableMotor() override;
    bool UseSmoothPosition() const override { return false; }

private:
    Vec3 HeadPosition() const override;

    std::optional<float> startTime;
};

/// Looks at a target over its anchor's shoulder.
class CameraMotorTypeTarget final : public ICameraMotorType {
public:
    static constexpr const char* NAME = "Target Camera";

    TargetSceneObject anchor{TargetSceneObject::Target::Player};
    Vec3 anchorOffset{0, 1.5f, 0};
    float anchorDistance = 3;
    float horizontalOffset = 0.5f;
    TargetPosition target;

    static void Describe(Type<CameraMotorTypeTarget>& type);

    Vec3 GetPosition(const CameraController&, bool) override;
    Vec3 GetDirection(const CameraController& camera, bool withoutSmoothing) override;
};

}  // namespace Tessarin::Camera
