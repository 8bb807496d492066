/*
 * Makes the haunted house types known to the registry, the plain base object among them, each
 * under a name in text.
 */
#include "minigames/haunted/Register.h"

#include "minigames/haunted/HauntedGameController.h"
#include "minigames/haunted/LanternController.h"
#include "platform/content/TypeRegistry.h"

void RegisterHauntedHouse(TypeRegistry& types) {
    types.Add<HauntedGameController>("HauntedGameController");
    types.Add<HauntedObjectBase>("HauntedObjectBase");
    types.Add<HauntedObject>("HauntedObject");
    types.Add<LanternController>("LanternController");
}
