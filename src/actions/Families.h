/*
 * Declares the registration functions through which the families of actions, conditions, igniters
 * and tracks reach the type registry. RegisterActions calls every one of them with the same
 * registry, which each function fills in place. Because only these functions are visible outside,
 * a family can keep its leaf classes in an unnamed namespace. A new family needs a declaration
 * here and a call there.
 */
#pragma once

// A forward declaration is enough, since the registry is only passed by reference. It must stay
// outside the namespaces below, or it would declare a different type.
class TypeRegistry;

// One for each file of leaves.
namespace Tessarin::Core {

void RegisterAudioActions(TypeRegistry& types);
void RegisterCoverActions(TypeRegistry& types);
void RegisterMessageActions(TypeRegistry& types);
void RegisterLanguageActions(TypeRegistry& types);
void RegisterAdvertActions(TypeRegistry& types);
void RegisterServiceActions(TypeRegistry& types);
void RegisterGameActions(TypeRegistry& types);
void RegisterEconomyActions(TypeRegistry& types);
void RegisterWaitActions(TypeRegistry& types);
void RegisterFleetActions(TypeRegistry& types);
void RegisterContactIgniters(TypeRegistry& types);
void RegisterLocomotionActions(TypeRegistry& types);
void RegisterCharacterStateActions(TypeRegistry& types);
void RegisterCharacterModelActions(TypeRegistry& types);
void RegisterCharacterConditions(TypeRegistry& types);
void RegisterCharacterIgniters(TypeRegistry& types);
void RegisterCameraControllerActions(TypeRegistry& types);
void RegisterMotorActions(TypeRegistry& types);
void RegisterLifeIgniters(TypeRegistry& types);
void RegisterFlowActions(TypeRegistry& types);
void RegisterEventActions(TypeRegistry& types);
// Called after the event igniters, not in the place it has here; the order of these declarations
// does not set the order of the calls.
void RegisterScriptTracks(TypeRegistry& types);
void RegisterDebugActions(TypeRegistry& types);
void RegisterAssignActions(TypeRegistry& types);
void RegisterArithmeticActions(TypeRegistry& types);
void RegisterListActions(TypeRegistry& types);
// Loading and unloading of scenes, both of which can hold up a list for several frames.
void RegisterSceneActions(TypeRegistry& types);
// Saving, loading, choosing and deleting profiles, all through the SaveLoadManager.
void RegisterProfileActions(TypeRegistry& types);
void RegisterApplicationActions(TypeRegistry& types);
void RegisterObjectActions(TypeRegistry& types);
void RegisterTransformActions(TypeRegistry& types);
void RegisterVariableConditions(TypeRegistry& types);
void RegisterObjectConditions(TypeRegistry& types);
void RegisterGameConditions(TypeRegistry& types);
void RegisterKeyIgniters(TypeRegistry& types);
void RegisterEventIgniters(TypeRegistry& types);
void RegisterMotionActions(TypeRegistry& types);
void RegisterBodyActions(TypeRegistry& types);
void RegisterSearchActions(TypeRegistry& types);
// Covers tween components as well as animators.
void RegisterAnimatorActions(TypeRegistry& types);
// Timelines and videos, which share one set of orders.
void RegisterPlaybackActions(TypeRegistry& types);
void RegisterCameraActions(TypeRegistry& types);
void RegisterLightActions(TypeRegistry& types);
void RegisterMaterialActions(TypeRegistry& types);
void RegisterColliderIgniters(TypeRegistry& types);
void RegisterTextActions(TypeRegistry& types);
void RegisterGraphicActions(TypeRegistry& types);
void RegisterInterfaceIgniters(TypeRegistry& types);

}  // namespace Tessarin::Core

namespace Tessarin::Inventory {

// These live in their own namespace, so their definitions must be in Tessarin::Inventory too, or
// the linker will not find them.
void RegisterEquipmentActions(TypeRegistry& types);
void RegisterItemActions(TypeRegistry& types);
void RegisterContainerActions(TypeRegistry& types);
void RegisterItemWindowActions(TypeRegistry& types);
void RegisterInventoryConditions(TypeRegistry& types);
void RegisterInventoryIgniters(TypeRegistry& types);

}  // namespace Tessarin::Inventory
