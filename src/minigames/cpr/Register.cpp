/*
 * Adds both CPR slider components to the type registry under the names of their classes.
 */
#include "minigames/cpr/Register.h"

#include "minigames/cpr/CPR_SliderController.h"
#include "minigames/cpr/CPR_SliderTotalHelper.h"
#include "platform/content/TypeRegistry.h"

void RegisterCpr(TypeRegistry& types) {
    types.Add<CPR_SliderController>("CPR_SliderController");
    types.Add<CPR_SliderTotalHelper>("CPR_SliderTotalHelper");
}
