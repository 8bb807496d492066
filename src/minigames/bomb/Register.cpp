/*
 * Adds the bomb's rules and its row of steps to the registry, under their class names.
 */
#include "minigames/bomb/Register.h"

#include "minigames/bomb/BombSequenceController.h"
#include "minigames/bomb/BombSequenceUIController.h"
#include "platform/content/TypeRegistry.h"

void RegisterBomb(TypeRegistry& types) {
    types.Add<BombSequenceController>("BombSequenceController");
    types.Add<BombSequenceUIController>("BombSequenceUIController");
}
