/*
 * Adds the two blood sample components to the registry, under names without their namespace.
 */
#include "minigames/bloodsample/Register.h"

#include "minigames/bloodsample/VaccineController.h"
#include "minigames/bloodsample/Wobble.h"
#include "platform/content/TypeRegistry.h"

void RegisterBloodSample(TypeRegistry& types) {
    using namespace Game::Scripts::BloodSample;
    types.Add<VaccineController>("VaccineController");
    types.Add<Wobble>("Wobble");
}
