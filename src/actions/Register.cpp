/*
 * Fills a type registry with every family of actions by calling their registration functions one
 * after another. The families come from two namespaces, and both are opened inside the function so
 * that the calls need no qualification. All calls share the one registry that the caller passes in
 * and owns, and nothing is returned.
 */
#include "actions/Register.h"

#include "actions/Families.h"

void RegisterActions(TypeRegistry& types) {
    using namespace Tessarin::Core;
    using namespace Tessarin::Inventory;
    // A family that is declared but not called here still compiles and links, yet its types never
    // reach the registry, so a new family needs its line in this list.
    RegisterAudioActions(types);
    RegisterCoverActions(types);
    // The inventory families are found through the second using directive. A function of the same
    // name and parameters in both namespaces would make such a call ambiguous.
    RegisterEquipmentActions(types);
    RegisterItemActions(types);
    RegisterContainerActions(types);
    RegisterItemWindowActions(types);
    RegisterInventoryConditions(types);
    RegisterInventoryIgniters(types);
    RegisterMessageActions(types);
    RegisterLanguageActions(types);
    RegisterAdvertActions(types);
    RegisterServiceActions(types);
    RegisterGameActions(types);
    RegisterEconomyActions(types);
    RegisterWaitActions(types);
    RegisterFleetActions(types);
    RegisterContactIgniters(types);
    RegisterLocomotionActions(types);
    RegisterCharacterStateActions(types);
    RegisterCharacterModelActions(types);
    RegisterCharacterConditions(types);
    RegisterCharacterIgniters(types);
    RegisterCameraControllerActions(types);
    RegisterMotorActions(types);
    RegisterLifeIgniters(types);
    RegisterFlowActions(types);
    RegisterEventActions(types);
    RegisterDebugActions(types);
    RegisterAssignActions(types);
    RegisterArithmeticActions(types);
    RegisterListActions(types);
    RegisterSceneActions(types);
    RegisterProfileActions(types);
    RegisterApplicationActions(types);
    RegisterObjectActions(types);
    RegisterTransformActions(types);
    RegisterVariableConditions(types);
    RegisterObjectConditions(types);
    RegisterGameConditions(types);
    RegisterKeyIgniters(types);
    RegisterEventIgniters(types);
    RegisterScriptTracks(types);
    RegisterMotionActions(types);
    RegisterBodyActions(types);
    RegisterSearchActions(types);
    RegisterAnimatorActions(types);
    RegisterPlaybackActions(types);
    RegisterCameraActions(types);
    RegisterLightActions(types);
    RegisterMaterialActions(types);
    RegisterColliderIgniters(types);
    RegisterTextActions(types);
    RegisterGraphicActions(types);
    RegisterInterfaceIgniters(types);
}
