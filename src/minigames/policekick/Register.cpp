/*
 * Makes the kick gauge known to the type registry under its class name.
 */
#include "minigames/policekick/Register.h"

#include "minigames/policekick/PoliceKick_SliderController.h"
#include "platform/content/TypeRegistry.h"

void RegisterPoliceKick(TypeRegistry& types) {
    types.Add<PoliceKick_SliderController>("PoliceKick_SliderController");
}
