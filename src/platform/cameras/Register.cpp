/*
 * Enters the camera types in a registry, each under the name of its class.
 */
#include "platform/cameras/Register.h"

#include "platform/cameras/CameraBrain.h"
#include "platform/cameras/CameraStages.h"
#include "platform/cameras/Dolly.h"
#include "platform/cameras/LookAtConstraint.h"
#include "platform/cameras/PanAndZoom.h"
#include "platform/cameras/TargetGroup.h"
#include "platform/cameras/TurnLimits.h"
#include "platform/content/TypeRegistry.h"

void RegisterCameras(TypeRegistry& types) {
    types.Add<VirtualCamera>("VirtualCamera");
    // `CameraStage` itself is not entered, as it is abstract; the stages that can be created are
    // its final subclasses.
    types.Add<CameraFollow>("CameraFollow");
    types.Add<CameraFraming>("CameraFraming");
    types.Add<CameraComposer>("CameraComposer");
    types.Add<CameraOffset>("CameraOffset");
    types.Add<CameraNoise>("CameraNoise");
    types.Add<CameraBrain>("CameraBrain");
    // This one is a `DataAsset` and not a component. A brain refers to it through `customBlends`.
    types.Add<CameraBlends>("CameraBlends");
    types.Add<TargetGroup>("TargetGroup");
    types.Add<DollyPath>("DollyPath");
    types.Add<DollyCart>("DollyCart");
    types.Add<PanAndZoom>("PanAndZoom");
    types.Add<LookAtConstraint>("LookAtConstraint");
    types.Add<TurnLimits>("TurnLimits");
}
