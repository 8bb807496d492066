/*
 * Ties a place in the scene to the component that works out the camera's placement there, and
 * makes sure that there is such a component before handing the motor to it.
 */
#include "characters/camera/CameraMotor.h"

#include "characters/camera/PlacedMotors.h"
#include "platform/render/Camera.h"

namespace Tessarin::Camera {

void ICameraMotorType::Describe(Type<ICameraMotorType>& type) {
    using M = ICameraMotorType;
    type.Field("setCameraProperties", &M::setCameraProperties).Field("projection", &M::projection);
    type.Field("cameraSize", &M::cameraSize).Field("fieldOfView", &M::fieldOfView);
}

void CameraMotor::Describe(Type<CameraMotor>& type) {
    type.Field("isMainCameraMotor", &CameraMotor::isMainCameraMotor);
    type.Field("cameraMotorType", &CameraMotor::cameraMotorType);
}

void CameraMotor::WhenLoaded() {
    if (!cameraMotorType) cameraMotorType = Owner()->Get<ICameraMotorType>();
    if (!cameraMotorType) cameraMotorType = Owner()->Add<CameraMotorTypeFixed>();
}

void CameraMotor::WhenCreated() {
    // Repeating the search means that Initialize below has a motor type even if WhenLoaded has not
    // run; one that is already set stays.
    WhenLoaded();
    if (isMainCameraMotor) *MAIN_MOTOR = this;
    cameraMotorType->Initialize(this);
    if (const Ref<::Camera> preview = Owner()->Get<::Camera>()) preview->SetEnabled(false);
}

}  // namespace Tessarin::Camera
