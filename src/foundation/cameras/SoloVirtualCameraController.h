/*
 * Lets content choose the solo camera through two named operations. The choice is held by
 * CameraBrain and not here, so all controllers share it.
 */
#pragma once

#include "platform/cameras/CameraBrain.h"
#include "platform/content/Type.h"

/// Forces one virtual camera on, until it is switched off or disabled.
class SoloVirtualCameraController : public Component {
public:
    Ref<VirtualCamera> virtualCamera;

    static void Describe(Type<SoloVirtualCameraController>& type) {
        using Self = SoloVirtualCameraController;
        type.Field("virtualCamera", &Self::virtualCamera);
        type.Operation("SetVirtualCameraAsSolo", &Self::SetVirtualCameraAsSolo)
            .Operation("SetVirtualCameraAsSoloOff", &Self::SetVirtualCameraAsSoloOff);
    }

    void SetVirtualCameraAsSolo() { CameraBrain::SetSoloCamera(virtualCamera); }
    /// Whichever camera is solo.
    void SetVirtualCameraAsSoloOff() { CameraBrain::SetSoloCamera(nullptr); }

    // Clears the shared choice even if another controller made it. Without this, the camera would
    // stay forced on after its controller has gone.
    void WhenDisabled() override { SetVirtualCameraAsSoloOff(); }
    void WhenDestroyed() override { SetVirtualCameraAsSoloOff(); }
};
