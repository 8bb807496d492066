#pragma once

#include "platform/core/PerRun.h"
#include "platform/core/SceneObject.h"
#include "scripting/core/Namespaces.h"

// Within `Tessarin`, the platform's camera is `::Camera`.
namespace Tessarin::Camera {

class CameraController;
class CameraMotor;

/// Says where the camera should be and where it should look. This base gives its object's own placement.
class ICameraMotorType : public Component {
public:
    NESTED_ENUM(Projection, Orthographic, Perspective);

    /// Whether the camera takes on the size or the field of view, whichever its own projection uses.
    bool setCameraProperties = false;
    Projection projection = Projection::Perspective;
    float cameraSize = 5;
    float fieldOfView = 60;
    Ref<CameraMotor> cameraMotor;

    static void Describe(Type<ICameraMotorType>& type);

    void Initialize(Ref<CameraMotor> motor) { cameraMotor = motor; }
    /// As it becomes the camera's motor, and as it stops being that.
    virtual void EnableMotor() {}
    virtual void DisableMotor() {}
    /// Each frame, whether or not it is in use.
    virtual void UpdateMotor() {}

    /// `withoutSmoothing` asks for where it would come to rest, as for a cut.
    virtual Vec3 GetPosition(const CameraController&, bool /*withoutSmoothing*/) {
        return Owner()->Position();
    }
    virtual Vec3 GetDirection(const CameraController&, bool /*withoutSmoothing*/) {
        return Owner()->Forward();
    }
    virtual bool UseSmoothPosition() const { return true; }
    virtual bool UseSmoothRotation() const { return true; }

    void EachFrame() final { UpdateMotor(); }

protected:
    ICameraMotorType() = default;
};

/// A place for the camera, which its motor type works out.
class CameraMotor final : public Component {
public:
    static inline PerRun<Ref<CameraMotor>> MAIN_MOTOR;

    bool isMainCameraMotor = false;
    /// If content leaves it out, the one on its object, or else a fixed one.
    Ref<ICameraMotorType> cameraMotorType;

    static void Describe(Type<CameraMotor>& type);

    void WhenLoaded() override;
    void WhenCreated() override;
};

}  // namespace Tessarin::Camera
